/*
 * Starts or stops the menu music on its own object's source to match the music switch. The check
 * runs once from start, and OnCheckSoundPlay must be called again after the switch changes, since
 * nothing here watches it.
 */
#include "game/shell/sound/UiBgSound_Controll.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/sound/sound_switches.h"

namespace game {

void UiBgSound_Controll::describe(engine::ClassBuilder<UiBgSound_Controll>& b) {
    b.static_value("instance", [] { return engine::Value{static_cast<bool>(instance)}; });
    b.method("OnCheckSoundPlay", &UiBgSound_Controll::OnCheckSoundPlay);
}

void UiBgSound_Controll::start() {
    // The newest menu music to start takes over instance, so a settings screen reaches the current
    // one.
    instance = this;
    OnCheckSoundPlay();
}

void UiBgSound_Controll::OnCheckSoundPlay() {
    // Looked up on each call and not kept, so there is no stored source to go stale.
    auto* src = game_object().get_component<engine::AudioSource>();
    if (!src) {
        SNACK_TRACE("menu music on '" << name() << "' has no audio source");
        return;
    }
    switch (sound::music_switch()) {
        case 0:
            src->stop();
            break;
        case 1:
            src->play();
            break;
        default:
            break;
    }
}

}  // namespace game
