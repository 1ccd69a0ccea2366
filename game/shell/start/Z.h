#pragma once
// A wheel that spins clockwise at `multiple` degrees per second; `speed` is its angle.

#include "engine/core/engine.h"

namespace game {

class Z : public engine::Component {
    SNACK_CLASS(Z)
  public:
    float speed = 0;
    float multiple = 200;

    void update() override;

    static void describe(engine::ClassBuilder<Z>& b) {
        b.field("speed", &Z::speed).field("multiple", &Z::multiple);
    }
};

}  // namespace game
