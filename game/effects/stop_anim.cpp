/*
 * Disables the Animator on its own object; without one the call does nothing.
 */
#include "game/effects/stop_anim.h"

#include "engine/fx/animator.h"

namespace game {

void stop_anim::StopAnimation() {
    if (auto* a = game_object().get_component<engine::Animator>()) a->set_enabled(false);
}

}  // namespace game
