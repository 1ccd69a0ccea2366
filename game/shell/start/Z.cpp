/*
 * Accumulates the angle frame by frame, so changing multiple alters the pace without a jump.
 */
#include "game/shell/start/Z.h"

namespace game {

void Z::update() {
    speed -= static_cast<float>(engine::time().delta_time) * multiple;
    transform().set_euler_angles({0, 0, speed});
}

}  // namespace game
