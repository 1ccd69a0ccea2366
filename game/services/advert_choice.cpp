/*
 * Combines the settings file's switch and the saved choice into one answer and hands it to the
 * advertising rules.
 */
#include "game/services/advert_choice.h"

#include "engine/services/services.h"
#include "game/shell/session/saved_keys.h"

namespace game::adverts {

namespace {
bool settings_allow() {
    const engine::Settings& s = engine::Services::settings();
    const char* key = "banner_and_interstitial_adverts";
    return !s.has(key) || engine::setting_switch(s.get(key), true);
}
}  // namespace

bool banners_and_interstitials_allowed() {
    return settings_allow() && engine::prefs().get_int(keys::Adverts, 1) != 0;
}

void choose(bool on) {
    engine::prefs().set_int(keys::Adverts, on ? 1 : 0);
    engine::prefs().save();
    // apply() reads the preference back, so it must be set first; with the file's switch off,
    // choosing on still leaves adverts off.
    apply();
}

void apply() {
    engine::Services::ad_rules().set_banners_and_interstitials(banners_and_interstitials_allowed());
}

}  // namespace game::adverts
