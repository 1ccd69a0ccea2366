/*
 * Stops each arm where it meets the gift and counts it: the first touch pins the gift's position,
 * the second removes its body.
 */
#include "game/toys/claw/ArmTrigger.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/fluent.h"

namespace game {

void ArmTrigger::on_trigger_enter_2d(engine::Collider2D& other) {
    engine::GameObject& arm = other.game_object();
    if (arm.name() != "LeftArm" && arm.name() != "RightArm") return;
    engine::tween::pause(arm);
    // With its collider off, the same arm cannot be counted twice in one closing.
    other.set_enabled(false);
    ++count;
    auto* rb = game_object().get_component<engine::Rigidbody2D>();
    if (!rb) return;
    rb->set_constraints(rb->constraints() | engine::constraints2d::freeze_position);
    // Both arms hold it now.
    if (count > 1) engine::runtime().destroy(*rb);
}

}  // namespace game
