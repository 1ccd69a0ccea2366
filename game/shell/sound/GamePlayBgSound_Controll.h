#pragma once
// The drive's music: with "Music" on, the endless track in endless mode, otherwise one of the
// tracks at random; with "Music" off, every track stops.

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class GamePlayBgSound_Controll : public engine::Component {
    SNACK_CLASS(GamePlayBgSound_Controll)
  public:
    std::vector<engine::Ref<engine::AudioSource>> bgPlay;
    engine::Ref<engine::AudioSource> endlessPlay;

    void start() override { LoadSound(); }
    void LoadSound();

    // The drive's endless flag (GameManager.IsEndless), read by name so the music does not
    // depend on the drive's code; false while no drive is built in.
    static bool drive_is_endless();
    static void describe(engine::ClassBuilder<GamePlayBgSound_Controll>& b);
};

}  // namespace game
