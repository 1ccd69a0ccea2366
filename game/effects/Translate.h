#pragma once
// A steady drift along its own up axis, `speed` units a second.

#include "engine/core/engine.h"

namespace game {

class Translate : public engine::Component {
    SNACK_CLASS(Translate)
  public:
    float speed = 0;

    void update() override;

    static void describe(engine::ClassBuilder<Translate>& b) {
        b.field("speed", &Translate::speed);
    }
};

}  // namespace game
