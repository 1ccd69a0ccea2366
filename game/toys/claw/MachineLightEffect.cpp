/*
 * Swaps the picture of the sprite renderers found under the listed objects, in a routine without
 * end.
 */
#include "game/toys/claw/MachineLightEffect.h"

#include "engine/render/sprite_renderer.h"

namespace game {

void MachineLightEffect::start() {
    start_routine(blink());
}

void MachineLightEffect::show(const std::string& sprite) {
    for (const auto& o : _LightObj)
        if (o)
            for (auto* r : o->get_components_in_children<engine::SpriteRenderer>(true))
                r->sprite = sprite;
}

engine::Routine MachineLightEffect::blink() {
    // The waits hand control back to the engine; without them this loop would never return.
    for (;;) {
        show(_Light);
        co_await engine::wait(0.5);
        show(_DimLight);
        co_await engine::wait(1);
    }
}

}  // namespace game
