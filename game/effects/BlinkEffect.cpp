/*
 * An endless routine alternates the object's opacity, with a fresh random wait of up to a second
 * after each switch.
 */
#include "game/effects/BlinkEffect.h"

#include "game/effects/see_through.h"

namespace game {

void BlinkEffect::start() {
    routine_ = start_routine(blink());
}

engine::Routine BlinkEffect::blink() {
    for (;;) {
        set_opaque(&game_object(), false);
        time = engine::random().range(0.0f, 1.0f);
        co_await engine::wait(time);
        set_opaque(&game_object(), true);
        time = engine::random().range(0.0f, 1.0f);
        co_await engine::wait(time);
    }
}

void BlinkEffect::StopBlinking() {
    stop_routine(routine_);
    // The routine may have been stopped in its clear half.
    set_opaque(&game_object(), true);
}

}  // namespace game
