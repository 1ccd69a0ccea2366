/*
 * Picks the picture on enable and starts an endless routine that toggles its enabled flag.
 */
#include "game/effects/Eye_Blinking.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace game {

void Eye_Blinking::on_enable() {
    engine::Component* picture = game_object().get_component<engine::SpriteRenderer>();
    if (!picture) picture = game_object().get_component<engine::Image>();
    if (!picture) {
        SNACK_TRACE("Eye_Blinking on '" << name() << "' has no picture");
        return;
    }
    start_routine(blink(*picture));
}

engine::Routine Eye_Blinking::blink(engine::Component& picture) {
    for (;;) {
        // Read afresh each pass, so the length of the wait follows the picture's actual state.
        bool shown = picture.enabled();
        co_await engine::wait(shown ? engine::random().range(0.4f, 0.6f)
                                    : engine::random().range(1.0f, 2.0f));
        // Inverts the state read before the wait, so a change made by others meanwhile is
        // overwritten.
        picture.set_enabled(!shown);
    }
}

}  // namespace game
