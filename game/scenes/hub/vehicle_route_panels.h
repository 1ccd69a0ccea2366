#pragma once
// The garage and the road choice that the hub and the packing scene both show: ten vehicle
// cards in two rows (the vehicle's picture, a lock over a locked one, a tick on the chosen
// one), and three route cards (forest, snow, city) with a lock shape and a shade over a
// locked route. Each card is a button calling its operation on `target` with its number.

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "game/drive/vehicle_catalog.h"

namespace game::garage {

struct VehicleGridDef {
    std::string prefix{};  // cards "PREFIX_Car_Btn_N", pictures "PREFIX_Car_N", …
    engine::GameObject* target = nullptr;
    std::string call = "CarSelection";
    engine::Vec2 at{};
};

struct VehicleGrid {
    std::array<engine::GameObject*, drive::kVehicleCount> buttons{}, pictures{}, locks{}, ticks{};
};

VehicleGrid vehicle_grid(engine::Scene& s, engine::Transform& parent, const VehicleGridDef& d);

inline constexpr std::size_t kRouteCount = 3;

struct RouteRowDef {
    engine::GameObject* target = nullptr;
    std::string call = "Enviroment_selection";
    engine::Vec2 at{};
};

// The cards are "Forest_Btn", "Snow_Btn", "City_Btn"; over the snow and city cards their
// shades "Snow_shadow", "city_shadow" and locks "Snow_Lock", "City_Lock".
struct RouteRow {
    std::array<engine::GameObject*, kRouteCount> buttons{}, shades{}, locks{}, ticks{};
};

RouteRow route_row(engine::Scene& s, engine::Transform& parent, const RouteRowDef& d);

}  // namespace game::garage
