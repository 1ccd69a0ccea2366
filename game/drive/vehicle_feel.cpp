#include "game/drive/vehicle_catalog.h"

namespace game::drive {

const std::array<VehicleFeel, kVehicleCount>& vehicle_feels() {
    // Placeholder feel, the same for all until each vehicle is tuned on the routes.
    static const std::array<VehicleFeel, kVehicleCount> feels = [] {
        std::array<VehicleFeel, kVehicleCount> f{};
        f.fill({.motor_torque = 300,
                .suspension_hz = 4,
                .suspension_damping = 0.7f,
                .wheel_friction = 0.9f,
                .wheel_density = 1});
        return f;
    }();
    return feels;
}

}  // namespace game::drive
