/*
 * Starts one tween towards 0.8 in x and y and leaves the repeats to its loop setting.
 */
#include "game/effects/hearteffect.h"

#include "engine/tween/hash_tween.h"

namespace game {

void hearteffect::start() {
    engine::htween::scale_to(
        game_object(), {{"x", 0.8}, {"y", 0.8}, {"time", 0.5}, {"easetype", 30}, {"looptype", 2}});
}

}  // namespace game
