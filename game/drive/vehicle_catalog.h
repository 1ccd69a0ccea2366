#pragma once
// The ten delivery vehicles, named by their saved unlock keys "car0" … "car9". Every scene
// that shows or drives a vehicle reads this table, so the truck a child picks in the packing
// scene is the same truck that drives over the hills.
//
// Geometry is in world units (100 drawing pixels per unit) and relative to the body's centre:
// the body picture is drawn without wheels, the wheel picture is one wheel seen from the side,
// and the icon is the whole vehicle (body and both wheels) for buttons and panels.

#include <array>
#include <cstddef>

namespace game::drive {

inline constexpr std::size_t kVehicleCount = 10;

struct Point2 {
    float x = 0;
    float y = 0;
};

struct VehicleLook {
    const char* key = "";           // saved unlock key and object name: "car0" …
    const char* body_sprite = "";   // the body without wheels
    const char* wheel_sprite = "";  // one wheel
    const char* icon_sprite = "";   // the whole vehicle, for buttons and panels
    Point2 body_size{};             // the body picture's size in world units
    float wheel_radius = 0;
    Point2 back_wheel{};  // wheel centres relative to the body centre
    Point2 front_wheel{};
};

// How a vehicle drives; the values stay within what the physics handles well.
struct VehicleFeel {
    float motor_torque = 0;        // the wheel motor's maximum torque
    float suspension_hz = 0;       // the wheel joint's spring frequency
    float suspension_damping = 0;  // its damping ratio
    float wheel_friction = 0;
    float wheel_density = 0;
};

const std::array<VehicleLook, kVehicleCount>& vehicle_looks();
const std::array<VehicleFeel, kVehicleCount>& vehicle_feels();

// The vehicle for a saved index; anything out of range is the free vehicle 0.
inline std::size_t vehicle_index(int saved) {
    return saved >= 0 && static_cast<std::size_t>(saved) < kVehicleCount
               ? static_cast<std::size_t>(saved)
               : 0;
}

}  // namespace game::drive
