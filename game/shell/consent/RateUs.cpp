/*
 * Counts scene starts in a static counter to space out the prompt, and stops counting once the
 * store visit is saved.
 */
#include "game/shell/consent/RateUs.h"

#include "engine/core/log.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/session/show.h"

namespace game {

void RateUs::start() {
    if (engine::prefs().get_int(keys::RateUs) == 1) return;
    ++counter;
    SNACK_TRACE("rate-us counter " << counter);
    if (counter % 4 != 0) return;
    // From 1 the third start reaches 4; back at 2, two more starts (3, 4) do.
    counter = 2;
    show(oth, true);
}

void RateUs::HideAllPanel() {
    show(oth, false);
}

void RateUs::GoingToStore() {
    engine::prefs().set_int(keys::RateUs, 1);
    engine::prefs().save();
}

}  // namespace game
