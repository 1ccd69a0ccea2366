/*
 * Settles the sound switches and applies the advert choice before it releases the ad rules.
 */
#include "game/shell/consent/Start_Done.h"

#include "engine/services/services.h"
#include "game/services/advert_choice.h"
#include "game/shell/sound/sound_switches.h"

namespace game {

void Start_Done::awake() {
    sound::settle_switches();
    adverts::apply();
    engine::Services::ad_rules().release();
}

}  // namespace game
