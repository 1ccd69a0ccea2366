/*
 * Moves the object along its up axis, scaled by delta_time to keep the pace independent of frame
 * rate.
 */
#include "game/effects/Translate.h"

namespace game {

void Translate::update() {
    float dt = static_cast<float>(engine::Engine::current().time().delta_time);
    transform().translate(transform().up() * (speed * dt));
}

}  // namespace game
