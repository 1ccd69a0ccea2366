/*
 * Reads the world position once at start and gives the tween an absolute target: an arrow at x = 3
 * heads for 2.8.
 */
#include "game/effects/rightarrow.h"

#include "engine/tween/hash_tween.h"

namespace game {

void rightarrow::start() {
    engine::Vec3 p = transform().position();
    engine::htween::move_to(game_object(), {{"position", engine::Vec3{p.x - 0.2f, p.y, -1}},
                                            {"time", 0.5},
                                            {"easetype", 13},
                                            {"looptype", 2}});
}

}  // namespace game
