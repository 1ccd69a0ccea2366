#pragma once
// The salt shaker over the tray: held down, it turns over and shakes salt onto the fries; let
// go, it rests until pressed again. Each press shakes for a little while at least, so taps add
// up too. Once the fries have had enough salt it goes away and the fries may go into their box.

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/fx/particle_system.h"
#include "engine/tween/tween.h"

namespace game {

class Salt_Shaker_Hold : public engine::Component {
    SNACK_CLASS(Salt_Shaker_Hold)
  public:
    float Hold_Time = 1.5f;  // seconds of shaking the fries need
    float Min_Shake = 0.4f;  // seconds a press shakes for, however short it is
    engine::Ref<engine::ParticleSystem> Salt_P;
    engine::Ref<engine::GameObject> Salt_Sprinkle;  // grows clearer as the salt lands
    engine::Ref<engine::GameObject> Current_Indi, Next_Indi;
    engine::Ref<engine::GameObject> Tray_Fries;  // may be carried to the box once salted
    engine::Ref<engine::GameObject> Fries_Box;   // slides in once salted
    engine::Vec3 Box_At{};
    engine::Ref<engine::AudioSource> Shake_s, Vo_Next;
    float shaken = 0;  // seconds shaken so far
    bool salted = false;

    static constexpr float kTurnTime = 0.15f;

    void on_mouse_down() override;
    void on_mouse_up() override;
    void update() override;

    static void describe(engine::ClassBuilder<Salt_Shaker_Hold>& b) {
        b.field("Hold_Time", &Salt_Shaker_Hold::Hold_Time)
            .field("Min_Shake", &Salt_Shaker_Hold::Min_Shake)
            .field("shaken", &Salt_Shaker_Hold::shaken)
            .field("salted", &Salt_Shaker_Hold::salted)
            .property(
                "shaking", [](const Salt_Shaker_Hold& s) { return s.shaking_; },
                [](Salt_Shaker_Hold&, bool) {});
    }

  private:
    void begin_shaking();
    void end_shaking();
    void show_salt() const;
    engine::Routine done();

    bool held_ = false;
    bool shaking_ = false;
    float owed_ = 0;      // shaking still due from the last press
    float wobble_ = 0;    // phase of the shake
    engine::Tween turn_;  // turning over or back; the wobble waits for it
};

}  // namespace game
