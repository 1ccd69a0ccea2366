/*
 * Takes one text through counting, blank and end value, and replays it all on every enable. Once
 * b_start is set, update only adds up waitingVal.
 */
#include "game/effects/TextEnable.h"

#include <string>

#include "game/effects/shown_text.h"

namespace game {

void TextEnable::on_enable() {
    b_start = false;
    // Copied here, so a later change to endVal shows only after the next enable.
    a = endVal;
    waitingVal = 0;
    val = static_cast<float>(startVal);
    set_shown_text(game_object(), std::to_string(startVal));
}

void TextEnable::update() {
    float dt = static_cast<float>(engine::Engine::current().time().delta_time);
    waitingVal += dt;
    if (b_start) return;
    if (val > 0) {
        // From 3, two seconds bring val to 13; the cast drops the fraction, so 12.9 shows as 12.
        val += dt * 5;
        set_shown_text(game_object(), std::to_string(static_cast<int>(val)));
    } else {
        val = static_cast<float>(startVal);
    }
    if (waitingVal >= i_wait) {
        b_start = true;
        set_shown_text(game_object(), "");
        invoke("showText", kShowDelay);
    }
}

void TextEnable::showText() {
    set_shown_text(game_object(), std::to_string(a));
}

}  // namespace game
