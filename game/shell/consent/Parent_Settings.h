#pragma once
// The grown-ups' settings, opened through the grown-up check: banners and interstitials on or
// off, music and click sounds on or off, a level each for the music, the effects and the
// spoken voice, sharing a picture, the privacy policy. Each choice is saved and takes effect
// at once; the close key and the back key leave.

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class Parent_Settings : public engine::Component {
    SNACK_CLASS(Parent_Settings)
  public:
    // One switch per choice: its picture and its "On" / "Off" word.
    struct Switch {
        engine::Ref<engine::Image> picture;
        engine::Ref<engine::Text> state;
        float centre = 0;  // the word sits on the track's free side, away from the knob
    };
    Switch Adverts;
    Switch Music;
    Switch Sounds;

    // One level per kind of sound: a bar that fills (and its length is the level, not its
    // colour) and the level written as a number.
    struct Level {
        engine::Ref<engine::Image> bar;
        engine::Ref<engine::Text> value;
    };
    // By channel: 0 music, 1 effects, 2 voice (the argument of Louder and Quieter).
    Level Music_Level;
    Level Effects_Level;
    Level Voice_Level;
    static constexpr float kLevelStep = 0.2f;

    // True while a settings panel is open, and in the frame one closed on the back key.
    static bool holds_back_key();

    void on_enable() override;
    void update() override;

    void Open_Settings();
    void Close_Settings();
    void Toggle_Adverts();
    void Toggle_Music();
    void Toggle_Sounds();
    void Louder(int channel);
    void Quieter(int channel);

    static void describe(engine::ClassBuilder<Parent_Settings>& b) {
        b.method("Open_Settings", &Parent_Settings::Open_Settings)
            .method("Close_Settings", &Parent_Settings::Close_Settings)
            .method("Toggle_Adverts", &Parent_Settings::Toggle_Adverts)
            .method("Toggle_Music", &Parent_Settings::Toggle_Music)
            .method("Toggle_Sounds", &Parent_Settings::Toggle_Sounds)
            .method("Louder", &Parent_Settings::Louder)
            .method("Quieter", &Parent_Settings::Quieter);
    }

  private:
    void refresh();
    void step_level(int channel, float by);
    std::int64_t back_key_frame_ = -1;
};

}  // namespace game
