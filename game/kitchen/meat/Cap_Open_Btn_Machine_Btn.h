#pragma once
// The button machine's set-aside lid: pressed, it goes back on and the push button works.

#include "game/kitchen/meat/lid_on.h"

namespace game {

class Cap_Open_Btn_Machine_Btn : public LidOnButton {
    SNACK_CLASS(Cap_Open_Btn_Machine_Btn)
  public:
    engine::Ref<engine::GameObject> Machine_Btn_Indication, Machine_Btn_Click;

    static void describe(engine::ClassBuilder<Cap_Open_Btn_Machine_Btn>& b) { describe_lid(b); }

  protected:
    void ready_machine() override;
};

}  // namespace game
