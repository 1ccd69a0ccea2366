#pragma once
// Plays another object's animation from the start each time this object comes on, and
// switches it off again two seconds later.

#include "engine/core/engine.h"

namespace game {

class Anim_Script : public engine::Component {
    SNACK_CLASS(Anim_Script)
  public:
    static constexpr double kPlaySeconds = 2;
    engine::Ref<engine::GameObject> Anim_Obj;

    void on_enable() override;
    void Stop_Anim();

    static void describe(engine::ClassBuilder<Anim_Script>& b) {
        b.method("Stop_Anim", &Anim_Script::Stop_Anim);
    }
};

}  // namespace game
