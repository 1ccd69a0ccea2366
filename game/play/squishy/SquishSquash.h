#pragma once
// What makes a squishy ball feel squishy: pressed, it squashes flat and wide, then wobbles
// back into its own shape with a soft squeak. A press mid-wobble squashes it again from its
// resting shape, so quick presses never leave it out of shape.

#include "engine/core/engine.h"

namespace game {

class SquishSquash : public engine::Component {
    SNACK_CLASS(SquishSquash)
  public:
    float amount = 0.3f;   // how far it flattens, as a share of its size
    float seconds = 0.6f;  // the whole squash and wobble

    void on_mouse_down() override;
    void update() override;
    void Squash();
    int squashes() const { return squashes_; }
    bool squashing() const { return left_ > 0; }

    static void describe(engine::ClassBuilder<SquishSquash>& b) {
        b.method("Squash", &SquishSquash::Squash)
            .property(
                "squashes", [](const SquishSquash& c) { return c.squashes(); },
                [](SquishSquash&, int) {});
    }

  private:
    engine::Vec3 rest_{1, 1, 1};
    float left_ = 0;
    int squashes_ = 0;
};

}  // namespace game
