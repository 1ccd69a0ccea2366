#include "game/effects/niddle.h"

#include "engine/tween/hash_tween.h"

namespace game {

void niddle::start() {
    transform().rotate({0, 0, -5});
    engine::htween::rotate_to(
        game_object(), {{"z", 5}, {"time", 0.7}, {"easetype", "linear"}, {"looptype", "pingPong"}});
}

}  // namespace game
