#pragma once
// What makes each delivery route itself: the shape of its hills, its colours and pictures,
// and the hazards along it. One builder (route_scene.cpp) lays out every route from its row.

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace game::drive {

inline constexpr float kRouteLength = 600;  // the finish is at the target, 600 units in
inline constexpr float kRouteStart = -40;   // ground before the start, so the view is filled
inline constexpr float kRouteEnd = 680;     // and after the finish, for the last roll
inline constexpr float kGroundStep = 2;     // the ground is a line of points this far apart

enum class Hazard { crate, parked_car, boulder, falling_stones, block, soap_bubble };

struct HazardSpot {
    Hazard kind = Hazard::crate;
    float x = 0;
};

struct RouteDef {
    const char* scene = "";
    const char* key = "";  // picture names end in it: "ground_top_forest"
    float (*height)(float x) = nullptr;
    engine::Color sky{};
    engine::Color dust{};  // the wheels throw the ground's colour
    float coin_every = 10;
    std::vector<HazardSpot> hazards{};
};

// Forest, snow and city, in the order of the saved "envir".
const std::array<RouteDef, 3>& routes();
const RouteDef* route_named(const char* scene);

// The route's points of ground, kGroundStep apart from kRouteStart to kRouteEnd.
std::vector<engine::Vec2> ground_line(const RouteDef& r);
// The steepest slope of the ground (rise over run), for checking a route stays drivable.
float steepest_slope(const RouteDef& r);

}  // namespace game::drive
