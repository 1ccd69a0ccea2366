#pragma once
// A bar that is full when it comes on and then empties slowly, a two-hundredth per frame.

#include "game/effects/fill_bar.h"

namespace game {

class FillDown : public FillBar {
    SNACK_CLASS(FillDown)
  public:
    static constexpr float kStep = -0.005f;
    FillDown() : FillBar(kStep) {}

    static void describe(engine::ClassBuilder<FillDown>& b) {
        b.field("b_start", static_cast<bool FillDown::*>(&FillDown::b_start));
    }
};

}  // namespace game
