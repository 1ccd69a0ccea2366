#include "game/shell/sound/sound_switches.h"

#include "engine/core/engine.h"
#include "game/shell/session/saved_keys.h"

namespace game::sound {

int music_switch() {
    return engine::prefs().get_int(keys::Music, 1);
}

int click_switch() {
    return engine::prefs().get_int(keys::ClickSound, 1);
}

void settle_switches() {
    for (const char* key : {keys::Music, keys::ClickSound})
        if (!engine::prefs().has_key(key)) engine::prefs().set_int(key, 1);
}

}  // namespace game::sound
