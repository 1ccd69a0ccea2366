/*
 * Turns a sound name into the audio source of the scene object with that name, then starts or
 * stops that source. The lookup is repeated on each call and its result is never stored, so
 * nothing has to be wired or refreshed after a scene change. Closing the watch-video pop-up is
 * separate and uses only the wired pop-up object.
 */
#include "game/shell/sound/SoundHalper.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace game {

void SoundHalper::describe(engine::ClassBuilder<SoundHalper>& b) {
    b.method("PlayBabyLaugh", &SoundHalper::PlayBabyLaugh)
        .method("ClosePopUpWatchVideo", &SoundHalper::ClosePopUpWatchVideo);
}

engine::AudioSource* SoundHalper::sound_object(const std::string& name) {
    engine::GameObject* obj = engine::find(name);
    engine::AudioSource* src = obj ? obj->get_component<engine::AudioSource>() : nullptr;
    if (!src) SNACK_TRACE("Sound Not Found: " << name);
    return src;
}

void SoundHalper::PlaySound(const std::string& name) {
    SNACK_TRACE("play sound " << name);
    if (engine::AudioSource* src = sound_object(name); src && !src->is_playing()) src->play();
}

void SoundHalper::PlaySoundOnce(const std::string& name) {
    SNACK_TRACE("play sound once " << name);
    if (engine::AudioSource* src = sound_object(name)) src->play_one_shot(src->clip);
}

void SoundHalper::StopSound(const std::string& name) {
    if (engine::AudioSource* src = sound_object(name)) src->stop();
}

void SoundHalper::PlayBabyLaugh() {
    // The upper bound is exclusive, so with kLaughs at 20 this is range(1, 21), which gives 1 to
    // 20.
    const int n = engine::random().range(1, kLaughs + 1);
    if (engine::AudioSource* src = sound_object("laugh" + std::to_string(n))) src->play();
}

void SoundHalper::ClosePopUpWatchVideo() {
    if (!_WatchVideoPopUp) {
        SNACK_TRACE("no watch-video pop-up to close");
        return;
    }
    // Hidden before the button is looked for, so the pop-up closes even when its layout differs
    // from the one expected below.
    _WatchVideoPopUp->set_active(false);
    engine::Transform& popup = _WatchVideoPopUp->transform();
    // The offer sits at a fixed place: the third child of the pop-up's second child. Each count is
    // checked before indexing, so reordering the children in the scene changes which button is
    // found.
    engine::Transform* holder = popup.child_count() > 1 ? popup.child(1) : nullptr;
    engine::Transform* offer = holder && holder->child_count() > 2 ? holder->child(2) : nullptr;
    engine::Button* button = offer ? offer->game_object().get_component<engine::Button>() : nullptr;
    if (!button) {
        SNACK_TRACE("watch-video pop-up has no offer button to take away");
        return;
    }
    // Only the button component goes, not its object; once it is gone, a further close ends at the
    // trace above.
    engine::destroy(button);
}

}  // namespace game
