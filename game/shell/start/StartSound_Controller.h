#pragma once
// Sounds of the start animation: each OnCheckStartSoundPlay event plays the next source of
// startSound, then the beeps.

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class StartSound_Controller : public engine::Component {
    SNACK_CLASS(StartSound_Controller)
  public:
    static inline engine::Ref<StartSound_Controller> instance;

    std::vector<engine::Ref<engine::AudioSource>> startSound;
    engine::Ref<engine::AudioSource> beepSoundEnd, beepMergeSound;

    void awake() override;
    void OnCheckStartSoundPlay();
    void OnCheckBeepSoundEnd();
    void OnCheckMergePlaySound();

    static void describe(engine::ClassBuilder<StartSound_Controller>& b);

  private:
    int soundId = 0;  // the next entry of startSound
};

}  // namespace game
