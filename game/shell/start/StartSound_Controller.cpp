/*
 * Plays the start animation's sounds on request. soundId remembers the position in startSound
 * between events, while the two beeps have their own sources and can be asked for at any time.
 */
#include "game/shell/start/StartSound_Controller.h"

#include "engine/core/log.h"
#include "game/shell/sound/sound_parts.h"

namespace game {

void StartSound_Controller::describe(engine::ClassBuilder<StartSound_Controller>& b) {
    // Scripts see only whether an instance exists, not the object itself.
    b.static_value("instance", [] { return engine::Value{static_cast<bool>(instance)}; });
    b.method("OnCheckStartSoundPlay", &StartSound_Controller::OnCheckStartSoundPlay)
        .method("OnCheckBeepSoundEnd", &StartSound_Controller::OnCheckBeepSoundEnd)
        .method("OnCheckMergePlaySound", &StartSound_Controller::OnCheckMergePlaySound);
}

void StartSound_Controller::awake() {
    // The latest controller to wake replaces an earlier one.
    instance = this;
}

void StartSound_Controller::OnCheckStartSoundPlay() {
    if (soundId >= static_cast<int>(startSound.size())) {
        // The animation has more events than the scene has sounds for.
        SNACK_WARN("start sound " << soundId << " asked for; only " << startSound.size()
                                  << " are set");
        return;
    }
    sound::start(startSound[static_cast<std::size_t>(soundId)], "startSound");
    // Advances even when the source was unset, so later events keep their own sounds. With three
    // entries, a fourth event only warns and soundId stays at 3.
    ++soundId;
}

void StartSound_Controller::OnCheckBeepSoundEnd() {
    sound::start(beepSoundEnd, "beepSoundEnd");
}

void StartSound_Controller::OnCheckMergePlaySound() {
    sound::start(beepMergeSound, "beepMergeSound");
}

}  // namespace game
