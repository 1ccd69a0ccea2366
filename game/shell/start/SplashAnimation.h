#pragma once
// The splash logo: two arrows bounce in, angular lines pop out and fill, the straight lines
// stretch and settle, the face drops in (twice, half a second apart, for its wobble), its eye
// starts bobbing and the name stretches up and then pulses. Decoration only: the splash
// moves on whatever it has reached, so the steps run at a pace that lets the whole logo
// stand before the splash's three seconds are up.

#include "engine/core/engine.h"

namespace game {

class SplashAnimation : public engine::Component {
    SNACK_CLASS(SplashAnimation)
  public:
    engine::Ref<engine::GameObject> FacialParent;
    // Every step's duration is scaled by this: the logo stands by about 2.7 s.
    static constexpr float kPace = 0.42f;

    void start() override;

  private:
    void arrows_in();           // 1
    void show_angular();        // 2
    void angular_to_place();    // 3
    void fill_angular();        // 4
    void stretch_straight();    // 5
    void settle_straight();     // 6
    void drop_face();           // 7
    void wake_face_and_name();  // 8
    void pulse_name();          // 9
    engine::Routine after(double seconds, void (SplashAnimation::*step)());
    // A completion call that does nothing once this script is gone.
    std::function<void()> then(void (SplashAnimation::*step)());

    engine::Ref<engine::GameObject> pink_arrow_, blue_arrow_;
    engine::Ref<engine::GameObject> pink_angular_, blue_angular_;
    engine::Ref<engine::GameObject> pink_straight_, blue_straight_;
    engine::Ref<engine::GameObject> open_eye_, bram_, glomp_, name_parent_;
};

}  // namespace game
