#pragma once
// Put on a gift while the claw takes it: each arm that closes on it stops there; once both
// hold it, the gift leaves the physics and rides in the claw.

#include "engine/core/engine.h"

namespace engine {
class Collider2D;
}

namespace game {

class ArmTrigger : public engine::Component {
    SNACK_CLASS(ArmTrigger)
  public:
    int count = 0;

    void on_trigger_enter_2d(engine::Collider2D& other) override;

    static void describe(engine::ClassBuilder<ArmTrigger>& b) {
        b.field("count", &ArmTrigger::count);
    }
};

}  // namespace game
