/*
 * Starts a scale tween from the scene's settings on each enable and zeroes the scale on disable.
 */
#include "game/effects/TweenScaleHelper.h"

#include "engine/tween/hash_tween.h"

namespace game {

void TweenScaleHelper::on_enable() {
    engine::htween::Args args{{"x", 0.7},
                              {"y", 0.7},
                              {"time", time},
                              {"delay", delay},
                              {"easetype", EaseType},
                              {"looptype", loopType}};
    // Any direction other than 1 scales to 0.7.
    if (direction == 1)
        engine::htween::scale_from(game_object(), args);
    else
        engine::htween::scale_to(game_object(), args);
}

void TweenScaleHelper::on_disable() {
    // The next enable then starts from zero, so scaling to 0.7 grows the object from nothing.
    transform().set_local_scale({0, 0, 0});
}

}  // namespace game
