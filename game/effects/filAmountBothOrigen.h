#pragma once
// A bar that sweeps across and back: it fills from one side, then empties towards the other,
// while the bar of its first child only grows alongside.

#include "engine/core/engine.h"

namespace engine {
class Image;
}

namespace game {

class filAmountBothOrigen : public engine::Component {
    SNACK_CLASS(filAmountBothOrigen)
  public:
    static constexpr float kStep = 0.005f;
    bool b_start = false;  // false while filling, true while emptying

    void on_enable() override;
    void update() override;

    static void describe(engine::ClassBuilder<filAmountBothOrigen>& b) {
        b.field("b_start", &filAmountBothOrigen::b_start);
    }

  private:
    engine::Image* child_image() const;
};

}  // namespace game
