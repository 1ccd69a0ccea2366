#pragma once
// The machine choice before the meat station: the button machine (1) or the crank (2).

#include "engine/core/engine.h"

namespace game {

class Machine_Selection : public engine::Component {
    SNACK_CLASS(Machine_Selection)
  public:
    engine::Ref<engine::GameObject> _Machine_Btn, _Machine_Handle;

    void start() override;
    // Bound to the two choice buttons with 1 and 2.
    void Machine_Btn(int btn);
    void Scene_Load();

    static void describe(engine::ClassBuilder<Machine_Selection>& b);
};

}  // namespace game
