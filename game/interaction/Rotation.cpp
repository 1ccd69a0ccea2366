/*
 * Nudges the object, then leaves the turning to one linear tween: 15000 / 20 = 750 s.
 */
#include "game/interaction/Rotation.h"

#include "engine/tween/hash_tween.h"

namespace game {

void Rotation::start() {
    transform().rotate({0, 0, 5});
    engine::htween::rotate_to(game_object(),
                              {{"z", -15000}, {"speed", 20}, {"easetype", "linear"}});
}

}  // namespace game
