#pragma once
// The drive's audio settings: the coin sound at full volume and the engine sound at the saved
// engine volume (set to 0.74 each time the drive starts).

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class SettingsLoader : public engine::Component {
    SNACK_CLASS(SettingsLoader)
  public:
    engine::Ref<engine::AudioSource> coinAudio;

    static constexpr float kEngineVolume = 0.74f;
    void start() override { start_routine(load()); }

  private:
    engine::Routine load();
};

}  // namespace game
