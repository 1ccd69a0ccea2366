#pragma once
// Lets an animation switch its own animator off from an event at its end.

#include "engine/core/engine.h"

namespace game {

class stop_anim : public engine::Component {
    SNACK_CLASS(stop_anim)
  public:
    void StopAnimation();

    static void describe(engine::ClassBuilder<stop_anim>& b) {
        b.method("StopAnimation", &stop_anim::StopAnimation);
    }
};

}  // namespace game
