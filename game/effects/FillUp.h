#pragma once
// A bar that empties when it comes on and then fills slowly, a two-hundredth per frame.

#include "game/effects/fill_bar.h"

namespace game {

class FillUp : public FillBar {
    SNACK_CLASS(FillUp)
  public:
    static constexpr float kStep = 0.005f;
    FillUp() : FillBar(kStep) {}

    static void describe(engine::ClassBuilder<FillUp>& b) {
        b.field("b_start", static_cast<bool FillUp::*>(&FillUp::b_start));
    }
};

}  // namespace game
