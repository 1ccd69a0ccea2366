#pragma once
// Plays sound objects found by name: scene objects that carry an audio source with their own
// clip ("CelClapping", "WelDonMy", "laugh7"). A name with no such object is a trace line.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class SoundHalper : public engine::Component {
    SNACK_CLASS(SoundHalper)
  public:
    engine::Ref<engine::GameObject> _WatchVideoPopUp;

    // Starts the object's source unless it is already playing.
    void PlaySound(const std::string& name);
    // Layers another copy of the object's clip, even over itself.
    void PlaySoundOnce(const std::string& name);
    void StopSound(const std::string& name);
    // One of the giggles "laugh1" .. "laugh20", chosen at random.
    void PlayBabyLaugh();
    // Hides the watch-video pop-up and takes away its offer button so it cannot be pressed.
    void ClosePopUpWatchVideo();

    static constexpr int kLaughs = 20;
    static void describe(engine::ClassBuilder<SoundHalper>& b);

  private:
    static engine::AudioSource* sound_object(const std::string& name);
};

}  // namespace game
