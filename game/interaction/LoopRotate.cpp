/*
 * Starts one looping tween; 1080 degrees at 45 a second takes 24 seconds per pass.
 */
#include "game/interaction/LoopRotate.h"

#include "engine/tween/hash_tween.h"

namespace game {

void LoopRotate::start() {
    engine::htween::rotate_to(
        game_object(), {{"z", -1080}, {"speed", 45}, {"easetype", "linear"}, {"looptype", "loop"}});
}

}  // namespace game
