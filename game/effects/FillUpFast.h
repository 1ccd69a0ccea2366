#pragma once
// A bar that empties when it comes on and then fills quickly, a twentieth per frame.

#include "engine/core/engine.h"

namespace game {

class FillUpFast : public engine::Component {
    SNACK_CLASS(FillUpFast)
  public:
    static constexpr float kStep = 0.05f;
    bool b_start = false;

    void on_enable() override;
    void update() override;

    static void describe(engine::ClassBuilder<FillUpFast>& b) {
        b.field("b_start", &FillUpFast::b_start);
    }
};

}  // namespace game
