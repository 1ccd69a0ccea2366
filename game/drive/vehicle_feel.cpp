#include "game/drive/vehicle_catalog.h"

namespace game::drive {

const std::array<VehicleFeel, kVehicleCount>& vehicle_feels() {
    // Each vehicle drives a little differently: the first ones are light and bouncy, the later
    // (dearer) ones pull harder and sit firmer on the road. Torque is for the driven back
    // wheel against a body of mass 8 under three times normal gravity; springs stay between
    // 3 and 6 Hz and damping between 0.5 and 0.85, where the wheel joint is steady at the
    // game's 50 physics steps a second.
    static const std::array<VehicleFeel, kVehicleCount> feels = {{
        {.motor_torque = 260,
         .suspension_hz = 3.2f,
         .suspension_damping = 0.55f,
         .wheel_friction = 1.0f,
         .wheel_density = 1.0f},
        {.motor_torque = 280,
         .suspension_hz = 3.5f,
         .suspension_damping = 0.6f,
         .wheel_friction = 1.05f,
         .wheel_density = 1.0f},
        {.motor_torque = 300,
         .suspension_hz = 3.8f,
         .suspension_damping = 0.6f,
         .wheel_friction = 1.1f,
         .wheel_density = 1.1f},
        {.motor_torque = 320,
         .suspension_hz = 4.0f,
         .suspension_damping = 0.65f,
         .wheel_friction = 1.1f,
         .wheel_density = 1.2f},
        {.motor_torque = 340,
         .suspension_hz = 4.2f,
         .suspension_damping = 0.7f,
         .wheel_friction = 1.15f,
         .wheel_density = 1.2f},
        {.motor_torque = 360,
         .suspension_hz = 4.5f,
         .suspension_damping = 0.7f,
         .wheel_friction = 1.15f,
         .wheel_density = 1.3f},
        {.motor_torque = 380,
         .suspension_hz = 4.8f,
         .suspension_damping = 0.75f,
         .wheel_friction = 1.2f,
         .wheel_density = 1.3f},
        {.motor_torque = 400,
         .suspension_hz = 5.0f,
         .suspension_damping = 0.75f,
         .wheel_friction = 1.2f,
         .wheel_density = 1.4f},
        {.motor_torque = 420,
         .suspension_hz = 5.4f,
         .suspension_damping = 0.8f,
         .wheel_friction = 1.25f,
         .wheel_density = 1.5f},
        {.motor_torque = 450,
         .suspension_hz = 5.8f,
         .suspension_damping = 0.85f,
         .wheel_friction = 1.3f,
         .wheel_density = 1.6f},
    }};
    return feels;
}

}  // namespace game::drive
