/*
 * Starts one looping move tween and leaves the bobbing to it.
 */
#include "game/effects/downarrow.h"

#include "engine/tween/hash_tween.h"

namespace game {

void downarrow::start() {
    engine::Vec3 p = transform().position();
    // The target is absolute and worked out once: from y 3 the object bobs to 2.8.
    engine::htween::move_to(game_object(), {{"position", engine::Vec3{p.x, p.y - 0.2f, -1}},
                                            {"time", 0.5},
                                            {"easetype", "easeOutSine"},
                                            {"looptype", "pingPong"}});
}

}  // namespace game
