#include "game/interaction/EulerGet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/rigidbody2d.h"

namespace game {

namespace {

constexpr float kToDegrees = 57.29578f;

// One axis: the raw angle plus the turns counted so far; a jump of more than half a turn
// from the last frame means the raw angle wrapped, so the count moves by one.
double unwrap(float raw_degrees, double last, double& passes) {
    double v = raw_degrees + 360.0 * passes;
    float jump = static_cast<float>(last - v);
    if (std::fabs(jump) > 180.0f) {
        passes += jump > 0 ? 1 : -1;
        v = raw_degrees + 360.0 * passes;
    }
    return v;
}

}  // namespace

float EulerGet::righting_torque(double degrees) {
    if (degrees > 90 && degrees < 220) return -kTorque;
    if (degrees > 220 && degrees < 340) return kTorque;
    return 0;
}

void EulerGet::update() {
    engine::Quat q = transform().local_rotation();
    float x = q.x, y = q.y, z = q.z, w = q.w;
    // Rotation about z, then x, then y. The sine is clamped so that rounding just past 1
    // reads as a quarter turn rather than no number at all.
    float ex = std::asin(std::clamp(2 * (x * w - z * y), -1.0f, 1.0f));
    float ey = std::atan2(2 * (z * x + y * w), 1 - 2 * (x * x + y * y));
    float ez = std::atan2(2 * (x * y + z * w), 1 - 2 * (z * z + x * x));

    EulerX = last_euler_x = unwrap(ex * kToDegrees, last_euler_x, euler_x_360_pass);
    EulerY = last_euler_y = unwrap(ey * kToDegrees, last_euler_y, euler_y_360_pass);
    EulerZ = last_euler_z = unwrap(ez * kToDegrees, last_euler_z, euler_z_360_pass);

    eularSimple = std::fmod(EulerZ, 360.0);
    if (EulerZ < 0) eularSimple += 360;

    float torque = righting_torque(eularSimple);
    if (torque == 0) return;
    if (auto* body = game_object().get_component<engine::Rigidbody2D>())
        body->add_torque(torque);
    else
        SNACK_TRACE(name() << ": no 2D body to right itself with");
}

}  // namespace game
