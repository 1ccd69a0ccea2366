/*
 * Starts or stops the drive's music to match the music switch. LoadSound runs from start and is
 * also registered by name for other callers. It asks for the switch and the endless flag on each
 * call, so a change is heard only when it runs again.
 */
#include "game/shell/sound/GamePlayBgSound_Controll.h"

#include "engine/core/log.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/sound/sound_parts.h"
#include "game/shell/sound/sound_switches.h"

namespace game {

void GamePlayBgSound_Controll::describe(engine::ClassBuilder<GamePlayBgSound_Controll>& b) {
    b.method("LoadSound", &GamePlayBgSound_Controll::LoadSound);
}

bool GamePlayBgSound_Controll::drive_is_endless() {
    const engine::ClassInfo* drive = engine::ClassRegistry::find("GameManager");
    const engine::StaticInfo* flag = drive ? drive->find_static("IsEndless") : nullptr;
    if (!flag) {
        SNACK_TRACE("no GameManager.IsEndless; the drive counts as not endless");
        return false;
    }
    return engine::to_number(flag->get()) != 0;
}

void GamePlayBgSound_Controll::LoadSound() {
    const int music = sound::music_switch();
    if (music == 1) {
        if (drive_is_endless()) {
            sound::start(endlessPlay, "endlessPlay");
        } else if (bgPlay.empty()) {
            SNACK_TRACE("no drive music tracks set");
        } else {
            // The upper bound is exclusive: with three tracks, range(0, 3) gives 0, 1 or 2, each a
            // valid index.
            int track = engine::random().range(0, static_cast<int>(bgPlay.size()));
            sound::start(bgPlay[static_cast<std::size_t>(track)], "bgPlay");
        }
    } else if (music == 0) {
        // A switch value other than 0 or 1 reaches neither branch and leaves the music alone.
        if (endlessPlay) endlessPlay->stop();
        for (auto& track : bgPlay)
            if (track) track->stop();
    }
}

}  // namespace game
