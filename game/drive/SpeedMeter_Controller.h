#pragma once
// The speedometer's needle. The pedal panel turns it by the vehicle's speed.

#include "engine/core/engine.h"

namespace game {

class SpeedMeter_Controller : public engine::Component {
    SNACK_CLASS(SpeedMeter_Controller)
  public:
    static constexpr float Max_Speed_Angle = -80;
    static constexpr float Zero_Speed_Angle = 0.5f;
    static constexpr float kDegreesPerSpeed = -4;  // the needle turns clockwise with speed
    static constexpr float kLowestAngle = -180;    // the far end of the dial

    engine::Ref<engine::GameObject> needle;

    // Turns the needle to the speed (degrees about z, negative clockwise).
    void show_speed(float speed);
    float angle() const { return angle_; }

    static void describe(engine::ClassBuilder<SpeedMeter_Controller>& b) {
        b.property(
            "CheckSpeedo", [](const SpeedMeter_Controller& s) { return s.CheckSpeedo; },
            [](SpeedMeter_Controller& s, float v) { s.show_speed(v); });
    }

  private:
    float CheckSpeedo = 0;
    float angle_ = 0;
};

}  // namespace game
