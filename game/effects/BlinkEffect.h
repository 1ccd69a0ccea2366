#pragma once
// A sprite that flickers for ever: clear, a random moment, opaque, a random moment.
// StopBlinking leaves it opaque.

#include "engine/core/engine.h"

namespace game {

class BlinkEffect : public engine::Component {
    SNACK_CLASS(BlinkEffect)
  public:
    void start() override;
    void StopBlinking();

    static void describe(engine::ClassBuilder<BlinkEffect>& b) {
        b.method("StopBlinking", &BlinkEffect::StopBlinking);
    }

  private:
    engine::Routine blink();
    engine::RoutineHandle routine_;
    float time = 0;  // the last random wait
};

}  // namespace game
