/*
 * Sets the starting lean first, so the endless yoyo tween swings evenly to both sides.
 */
#include "game/toys/claw/CranEffect.h"

#include "engine/tween/fluent.h"

namespace game {

void CranEffect::start() {
    transform().set_local_euler_angles({0, 0, -3});
    engine::tween::local_rotate(transform(), {0, 0, 3}, 1)
        .ease(engine::Ease::InOutSine)
        .loops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
