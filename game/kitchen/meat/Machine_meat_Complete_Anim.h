#pragma once
// Events of the grinding animation: at its end the grinding sound and the button machine's
// buzz stop, with a praise sound and a burst.

#include "engine/core/engine.h"

namespace game {

class Machine_meat_Complete_Anim : public engine::Component {
    SNACK_CLASS(Machine_meat_Complete_Anim)
  public:
    engine::Ref<engine::GameObject> Grinding_Sound;

    void Stop_Sound();
    // Praise points the grinding clip may carry; the machine praises by itself instead.
    void Celebration_1() {}
    void Celebration_2() {}
    void Celebration_3() {}

    static void describe(engine::ClassBuilder<Machine_meat_Complete_Anim>& b) {
        using M = Machine_meat_Complete_Anim;
        b.method("Stop_Sound", &M::Stop_Sound)
            .method("Celebration_1", &M::Celebration_1)
            .method("Celebration_2", &M::Celebration_2)
            .method("Celebration_3", &M::Celebration_3);
    }
};

}  // namespace game
