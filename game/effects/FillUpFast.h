#pragma once
// A bar that empties when it comes on and then fills quickly, a twentieth per frame.

#include "game/effects/fill_bar.h"

namespace game {

class FillUpFast : public FillBar {
    SNACK_CLASS(FillUpFast)
  public:
    static constexpr float kStep = 0.05f;
    FillUpFast() : FillBar(kStep) {}

    static void describe(engine::ClassBuilder<FillUpFast>& b) {
        b.field("b_start", static_cast<bool FillUpFast::*>(&FillUpFast::b_start));
    }
};

}  // namespace game
