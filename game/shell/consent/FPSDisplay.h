#pragma once
// A frame-rate read-out for grown-ups: frames per second of real time, as a whole number.

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace game {

class FPSDisplay : public engine::Component {
    SNACK_CLASS(FPSDisplay)
  public:
    int avgFrameRate = 0;
    engine::Ref<engine::Text> display_Text;

    void update() override;
    // The rate for one frame of `seconds`; a frame of no length (or a nonsense one) gives
    // nothing, so the read-out keeps its last value.
    static bool rate_of(double seconds, int& rate);

    static void describe(engine::ClassBuilder<FPSDisplay>& b) {
        b.field("avgFrameRate", &FPSDisplay::avgFrameRate);
    }
};

}  // namespace game
