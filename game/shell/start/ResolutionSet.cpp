/*
 * Reads the screen ratio once at start, then sets the object's local position from it on every
 * update, overriding whatever moved it in between.
 */
#include "game/shell/start/ResolutionSet.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "game/shell/start/scene_flow.h"

namespace game {

void ResolutionSet::start() {
    a = rounded_aspect(engine::Screen::width(), engine::Screen::height());
    SNACK_TRACE("ResolutionSet: aspect " << a);
}

void ResolutionSet::update() {
    engine::Vec3 p{-2, 3, 0};
    // Exact comparison works because rounded_aspect returns a whole number divided by 100:
    // 1024x768 gives 133 / 100, the same double as 1.33.
    if (a == 1.33)
        p = {-2, 4, 0};
    else if (a == 1.23)
        p = {-1, 4, 0};
    transform().set_local_position(p);
}

}  // namespace game
