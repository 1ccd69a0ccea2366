/*
 * Starts a looping scale tween on its own object, swinging x and y to 0.9 and back, half a second
 * each way.
 */
#include "game/shell/menus/Next_Btn_Effect.h"

#include "engine/tween/hash_tween.h"

namespace game {

void Next_Btn_Effect::start() {
    engine::htween::scale_to(game_object(), {{"x", 0.9},
                                             {"y", 0.9},
                                             {"time", 0.5},
                                             {"easetype", "easeOutElastic"},
                                             {"looptype", "pingPong"}});
}

}  // namespace game
