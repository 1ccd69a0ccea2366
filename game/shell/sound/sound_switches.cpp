/*
 * Keeps the player's sound choices in the preference store: two on/off switches and one level for
 * each kind of sound. Reading and writing a level both go through level_key, so the two agree on
 * where it is kept.
 */
#include "game/shell/sound/sound_switches.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/shell/session/saved_keys.h"

namespace game::sound {

int music_switch() {
    return engine::prefs().get_int(keys::Music, 1);
}

int click_switch() {
    return engine::prefs().get_int(keys::ClickSound, 1);
}

namespace {
const char* level_key(engine::SoundChannel channel) {
    switch (channel) {
        case engine::SoundChannel::music:
            return keys::MusicVolume;
        case engine::SoundChannel::voice:
            return keys::VoiceVolume;
        case engine::SoundChannel::effects:
            break;
    }
    return keys::EffectsVolume;
}
}  // namespace

float volume_level(engine::SoundChannel channel) {
    float v = engine::prefs().get_float(level_key(channel), 1);
    // Out-of-range values are not clamped here: 1.5 and -0.2 both read as 1, and so does NaN,
    // which fails both comparisons.
    return v >= 0 && v <= 1 ? v : 1.0f;  // a damaged value is heard, never silence
}

void set_volume_level(engine::SoundChannel channel, float level) {
    engine::prefs().set_float(level_key(channel), std::clamp(level, 0.0f, 1.0f));
}

void use_saved_volume_levels() {
    engine::AudioChannels::set_levels([](engine::SoundChannel c) {
        // With no current engine the preferences are not read at all.
        return engine::Engine::has_current() ? volume_level(c) : 1.0f;
    });
}

void settle_switches() {
    // Only absent keys are written, so a saved 0 survives.
    for (const char* key : {keys::Music, keys::ClickSound})
        if (!engine::prefs().has_key(key)) engine::prefs().set_int(key, 1);
}

}  // namespace game::sound
