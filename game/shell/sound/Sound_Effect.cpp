/*
 * Plays the scene's effect sounds as one-shots on the source of the player's own object. The
 * public methods choose a clip and a loop mode and pass both to shot, which does the checks and
 * the playing. The source's loop flag is shared state: it stays on after a looping request until
 * StopLoopTime clears it. Drag, click and effect sounds first ask the click switch, while the
 * others play whatever it says.
 */
#include "game/shell/sound/Sound_Effect.h"

#include "engine/core/log.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/sound/sound_parts.h"
#include "game/shell/sound/sound_switches.h"

namespace game {

void Sound_Effect::describe(engine::ClassBuilder<Sound_Effect>& b) {
    // Callers that read this by name learn only whether a player is registered.
    b.static_value("instance", [] { return engine::Value{static_cast<bool>(instance)}; });
    b.method("BlenderMethod", &Sound_Effect::BlenderMethod)
        .method("OvenStart_Method", &Sound_Effect::OvenStart_Method)
        .method("OvenCompllteMethod", &Sound_Effect::OvenCompllteMethod)
        .method("fruiteCut_Method", &Sound_Effect::fruiteCut_Method)
        .method("strawAdd_Method", &Sound_Effect::strawAdd_Method)
        .method("LevelComplete_Method", &Sound_Effect::LevelComplete_Method)
        .method("WaterPouring_Method", &Sound_Effect::WaterPouring_Method)
        .method("MachinePornig_Method", &Sound_Effect::MachinePornig_Method)
        .method("DinkEating_Sound", &Sound_Effect::DinkEating_Sound)
        .method("SlushPouring_Method", &Sound_Effect::SlushPouring_Method)
        .method("StopLoopTime", &Sound_Effect::StopLoopTime)
        .method("Drag_SoundPlay", &Sound_Effect::Drag_SoundPlay)
        .method("Click_SoundPlay", &Sound_Effect::Click_SoundPlay)
        .method("effect_SoundPlay", &Sound_Effect::effect_SoundPlay);
    b.field("Water_Pour", &Sound_Effect::Water_Pour)
        .field("Machine_Pour", &Sound_Effect::Machine_Pour)
        .field("Drinking_Eating", &Sound_Effect::Drinking_Eating)
        .field("Slush_Pour", &Sound_Effect::Slush_Pour)
        .field("LevelComplete", &Sound_Effect::LevelComplete)
        .field("StrawAdd", &Sound_Effect::StrawAdd)
        .field("OvenStart", &Sound_Effect::OvenStart)
        .field("OvenComplete", &Sound_Effect::OvenComplete)
        .field("Blender", &Sound_Effect::Blender);
}

void Sound_Effect::start() {
    // Replaces any earlier player without a check, so the last one to start is the one that
    // instance leads to.
    instance = this;
    audio_ = game_object().get_component<engine::AudioSource>();
    if (!audio_) SNACK_WARN("effect player on '" << name() << "' has no audio source");
}

// Keeps the source once found and looks again on each call while there is none, so callers must
// still handle null.
engine::AudioSource* Sound_Effect::audio() {
    // An animation event may fire before this player's own start.
    if (!audio_) audio_ = game_object().get_component<engine::AudioSource>();
    return audio_.get();
}

bool Sound_Effect::click_sound_on() {
    return sound::click_switch() == 1;
}

// Loop::unchanged does not mean off: a cutting sound requested after BlenderMethod leaves the flag
// on.
void Sound_Effect::shot(const std::string* clip, Loop loop) {
    engine::AudioSource* src = audio();
    if (!src) {
        SNACK_TRACE("effect player has no audio source; nothing played");
        return;
    }
    // Set before the clip is checked, so a looping request switches the flag on even when its clip
    // is not set.
    if (loop == Loop::on) src->loop = true;
    // Only an empty clip is traced here. A null one comes from pick, which has already traced the
    // empty list.
    if (clip && clip->empty()) SNACK_TRACE("effect player clip not set; nothing played");
    if (clip && !clip->empty()) src->play_one_shot(*clip);
}

void Sound_Effect::BlenderMethod() {
    shot(&Blender, Loop::on);
}
void Sound_Effect::OvenStart_Method() {
    shot(&OvenStart, Loop::on);
}
void Sound_Effect::OvenCompllteMethod() {
    shot(&OvenComplete, Loop::unchanged);
}
// Does not ask the click switch, unlike the other list sounds at the end of this class.
void Sound_Effect::fruiteCut_Method() {
    shot(sound::pick(Fruite_Cutting, "Fruite_Cutting"), Loop::unchanged);
}
void Sound_Effect::strawAdd_Method() {
    shot(&StrawAdd, Loop::unchanged);
}
void Sound_Effect::LevelComplete_Method() {
    shot(&LevelComplete, Loop::unchanged);
}
void Sound_Effect::WaterPouring_Method() {
    shot(&Water_Pour, Loop::on);
}
void Sound_Effect::MachinePornig_Method() {
    shot(&Machine_Pour, Loop::on);
}
void Sound_Effect::DinkEating_Sound() {
    shot(&Drinking_Eating, Loop::on);
}
void Sound_Effect::SlushPouring_Method() {
    shot(&Slush_Pour, Loop::on);
}
// Clears the flag only; it does not call stop on the source.
void Sound_Effect::StopLoopTime() {
    if (engine::AudioSource* src = audio()) src->loop = false;
}
// The switch is asked before pick runs, so while it is off no random number is used and no empty
// list is traced. The two methods below keep the same order.
void Sound_Effect::Drag_SoundPlay() {
    if (click_sound_on()) shot(sound::pick(Drag_sound, "Drag_sound"), Loop::unchanged);
}
void Sound_Effect::Click_SoundPlay() {
    if (click_sound_on()) shot(sound::pick(Click_Sound, "Click_Sound"), Loop::unchanged);
}
void Sound_Effect::effect_SoundPlay() {
    if (click_sound_on()) shot(sound::pick(Effect_Sound, "Effect_Sound"), Loop::unchanged);
}

}  // namespace game
