#pragma once
// The effect player of the drink and kitchen-machine scenes and the drive, on the scene object
// "Sound_Manager". Its sounds are one-shots on its own source, so they overlap; the pouring
// and machine sounds also switch the source's loop flag on, and StopLoopTime switches it off.
// Drag, click and effect sounds play only while the "ClickSound" switch is on.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class Sound_Effect : public engine::Component {
    SNACK_CLASS(Sound_Effect)
  public:
    // The newest scene's player (set at each start).
    static inline engine::Ref<Sound_Effect> instance;

    std::vector<std::string> Drag_sound, Click_Sound, Effect_Sound, Fruite_Cutting;
    std::string Water_Pour, Machine_Pour, Drinking_Eating, Slush_Pour, LevelComplete, StrawAdd,
        OvenStart, OvenComplete, Blender;

    void start() override;

    void BlenderMethod();
    void OvenStart_Method();
    void OvenCompllteMethod();
    void fruiteCut_Method();
    void strawAdd_Method();
    void LevelComplete_Method();
    void WaterPouring_Method();
    void MachinePornig_Method();
    void DinkEating_Sound();
    void SlushPouring_Method();
    void StopLoopTime();
    void Drag_SoundPlay();
    void Click_SoundPlay();
    void effect_SoundPlay();

    engine::AudioSource* audio();
    static void describe(engine::ClassBuilder<Sound_Effect>& b);

  private:
    enum class Loop { on, unchanged };
    void shot(const std::string* clip, Loop loop);
    // The player's switch for small sounds: on only at 1.
    static bool click_sound_on();

    engine::Ref<engine::AudioSource> audio_;
};

}  // namespace game
