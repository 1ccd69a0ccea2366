/*
 * Tips the object to one extreme, then a looping tween swings it to the other.
 */
#include "game/effects/niddle.h"

#include "engine/tween/hash_tween.h"

namespace game {

void niddle::start() {
    // From an upright object with swing_ 5, the tween runs between -5 and 5.
    transform().rotate({0, 0, -swing_});
    engine::htween::rotate_to(
        game_object(),
        {{"z", swing_}, {"time", 0.7}, {"easetype", "linear"}, {"looptype", "pingPong"}});
}

}  // namespace game
