/*
 * Runs two scale tweens: start sets off the first, whose completion call by name starts the
 * second.
 */
#include "game/effects/jellyeffect.h"

#include "engine/tween/hash_tween.h"

namespace game {

namespace {
// The same ease code that hearteffect passes as a bare number.
constexpr int kOutElastic = 30;
}

void jellyeffect::start() {
    engine::htween::scale_to(game_object(), {{"x", 0.9},
                                             {"y", 1.0},
                                             {"time", 0.3},
                                             {"easetype", kOutElastic},
                                             {"looptype", "pingPong"},
                                             {"oncomplete", "scaleeffect"}});
}

// Found by name, so a rename must also change the strings in start and describe.
void jellyeffect::scaleeffect() {
    // Brings x back to 1.0 from the first squash's 0.9 while y shrinks.
    engine::htween::scale_to(game_object(), {{"x", 1.0},
                                             {"y", 0.9},
                                             {"time", 0.8},
                                             {"easetype", kOutElastic},
                                             {"looptype", "pingPong"}});
}

}  // namespace game
