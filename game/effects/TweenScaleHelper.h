#pragma once
// Scales its object to (or, with direction 1, from) 0.7 each time it comes on, with the ease,
// loop, time and delay set in the scene; switched off, it shrinks to nothing.

#include "engine/core/engine.h"

namespace game {

class TweenScaleHelper : public engine::Component {
    SNACK_CLASS(TweenScaleHelper)
  public:
    int EaseType = 21;  // hash-tween ease code, linear
    int loopType = 0;   // hash-tween loop code
    int direction = 0;  // 0 = scale to, 1 = scale from
    float time = 1;
    float delay = 0;

    void on_enable() override;
    void on_disable() override;

    static void describe(engine::ClassBuilder<TweenScaleHelper>& b) {
        b.field("EaseType", &TweenScaleHelper::EaseType)
            .field("loopType", &TweenScaleHelper::loopType)
            .field("direction", &TweenScaleHelper::direction)
            .field("time", &TweenScaleHelper::time)
            .field("delay", &TweenScaleHelper::delay);
    }
};

}  // namespace game
