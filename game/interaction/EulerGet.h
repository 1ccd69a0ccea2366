#pragma once
// A self-righting toy on a 2D body. Each frame it reads its rotation as Euler angles that
// keep counting past a full turn, and while it leans over (90..220 degrees one way,
// 220..340 the other) it pushes itself back towards upright with a torque.

#include "engine/core/engine.h"

namespace game {

class EulerGet : public engine::Component {
    SNACK_CLASS(EulerGet)
  public:
    double EulerX = 0, EulerY = 0, EulerZ = 0;
    double last_euler_x = 0, last_euler_y = 0, last_euler_z = 0;
    double euler_x_360_pass = 0, euler_y_360_pass = 0, euler_z_360_pass = 0;
    double eularSimple = 0;

    static constexpr float kTorque = 180;

    void update() override;

    // The torque for a lean of `degrees` (in [0, 360)): none near upright and exactly at 220.
    static float righting_torque(double degrees);

    static void describe(engine::ClassBuilder<EulerGet>& b) {
        b.field("EulerX", &EulerGet::EulerX)
            .field("EulerY", &EulerGet::EulerY)
            .field("EulerZ", &EulerGet::EulerZ)
            .field("eularSimple", &EulerGet::eularSimple);
    }
};

}  // namespace game
