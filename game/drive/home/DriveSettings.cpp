/*
 * Handles the settings pop-up's buttons. Each button method changes one value, plays a click and
 * ends with refresh, which reads the values back and redraws the pictures from them, so the
 * display keeps no state of its own. Music, effects and engine volume are saved in prefs; mute
 * changes only the listener's volume and is not saved here.
 */
#include "game/drive/home/DriveSettings.h"

#include <cmath>

#include "engine/audio/audio_system.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/sound/GamePlayBgSound_Controll.h"
#include "game/shell/sound/SettingsLoader.h"
#include "game/shell/sound/Sound_Effect.h"
#include "game/shell/sound/sound_switches.h"

namespace game {

namespace {

void click() {
    engine::GameObject* manager = engine::find("Sound_Manager");
    if (auto* fx = manager ? manager->get_component<Sound_Effect>() : nullptr)
        fx->Click_SoundPlay();
}

// Any value other than 1 counts as off and turns to 1. The caller passes the current value, so the
// switch's own reading decides it.
void flip(const char* key, int now) {
    engine::prefs().set_int(key, now == 1 ? 0 : 1);
    engine::prefs().save();
}

void show_pip(engine::Image* pip, bool full) {
    if (pip) pip->sprite = full ? "pip_full" : "pip_empty";
}

}  // namespace

float DriveSettings::engine_volume() {
    float v = engine::prefs().get_float(keys::EngineVolume, SettingsLoader::kEngineVolume);
    // The finite test comes first because fmax and fmin would turn a NaN into a bound: fmax(NaN,
    // 0) is 0, which would silence the engine instead of giving the default. A stored 1.7 becomes
    // 1.
    return std::isfinite(v) ? std::fmin(std::fmax(v, 0.0f), 1.0f) : SettingsLoader::kEngineVolume;
}

// Picks the step nearest to the stored volume, so a value that matches no step exactly still
// works. The strict comparison keeps the lower index on a tie.
int DriveSettings::engine_step() {
    float v = engine_volume();
    int best = 0;
    for (int i = 1; i < static_cast<int>(kEngineSteps.size()); ++i)
        if (std::fabs(kEngineSteps[static_cast<std::size_t>(i)] - v) <
            std::fabs(kEngineSteps[static_cast<std::size_t>(best)] - v))
            best = i;
    return best;
}

void DriveSettings::Toggle_Music() {
    flip(keys::Music, sound::music_switch());
    // The home's music follows at once.
    if (music) music->LoadSound();
    click();
    refresh();
}

void DriveSettings::Toggle_Effects() {
    flip(keys::ClickSound, sound::click_switch());
    click();  // heard only when the effects have just come on
    refresh();
}

void DriveSettings::Engine_Volume() {
    // The remainder wraps the last step round to step 0.
    auto next = static_cast<std::size_t>(engine_step() + 1) % kEngineSteps.size();
    engine::prefs().set_float(keys::EngineVolume, kEngineSteps[next]);
    engine::prefs().save();
    click();
    refresh();
}

void DriveSettings::Toggle_Mute() {
    bool muted = engine::AudioListener::volume() <= 0;
    // Any level above zero counts as sounding, so 0.4 is muted to 0 and the next press gives 1,
    // not 0.4.
    engine::AudioListener::set_volume(muted ? 1.0f : 0.0f);
    click();
    refresh();
}

void DriveSettings::refresh() {
    if (musicPicture)
        musicPicture->sprite =
            sound::music_switch() == 1 ? "setting_music_on" : "setting_music_off";
    if (effectsPicture)
        effectsPicture->sprite =
            sound::click_switch() == 1 ? "setting_effects_on" : "setting_effects_off";
    if (mutePicture)
        mutePicture->sprite =
            engine::AudioListener::volume() > 0 ? "button_sound_on" : "button_sound_off";
    int step = engine_step();
    // Step 2 fills pips 0 and 1; step 0 leaves them all empty.
    for (std::size_t i = 0; i < enginePips.size(); ++i)
        show_pip(enginePips[i].get(), static_cast<int>(i) < step);
}

void DriveSettings::describe(engine::ClassBuilder<DriveSettings>& b) {
    b.method("Toggle_Music", &DriveSettings::Toggle_Music)
        .method("Toggle_Effects", &DriveSettings::Toggle_Effects)
        .method("Engine_Volume", &DriveSettings::Engine_Volume)
        .method("Toggle_Mute", &DriveSettings::Toggle_Mute)
        .property(
            "engineStep", [](const DriveSettings&) { return engine_step(); },
            [](DriveSettings&, int) {})
        .property(
            "masterVolume", [](const DriveSettings&) { return engine::AudioListener::volume(); },
            [](DriveSettings&, float v) { engine::AudioListener::set_volume(v); })
        .property(
            "musicPlaying",
            [](const DriveSettings& d) {
                for (const auto& t :
                     d.music ? d.music->bgPlay : std::vector<engine::Ref<engine::AudioSource>>{})
                    if (t && t->is_playing()) return true;
                return false;
            },
            [](DriveSettings&, bool) {});
}

}  // namespace game
