/*
 * Three delivery routes are kept as one table, with a function for each route's ground height, and
 * each height curve is turned into a line of points. The height functions share one envelope that
 * fades their sine waves in and out, and each table row holds a pointer to its function. Sampling
 * a row's function gives the ground points, and the slope check measures those same points rather
 * than the smooth curve.
 */
#include "game/scenes/drive/route_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace game::drive {

namespace {

float smoothstep(float a, float b, float x) {
    // Clamping holds the result at 0 before a and at 1 after b. a and b must differ, or this
    // divides by zero.
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Flat at the start (the vehicle settles on its wheels) and on the run-out after the finish.
float hills_between(float x) {
    // The factor is 0 up to x = 8, 1 from 30 to 575 and 0 again from 598, just before the finish
    // at 600. At x = 19, halfway up the first ramp, it is 0.5.
    return smoothstep(8, 30, x) * (1 - smoothstep(575, 598, x));
}

// Rolling woodland hills, short and frequent.
float forest(float x) {
    return hills_between(x) * (2.2f * std::sin(x / 10) + 0.7f * std::sin(x / 4.5f + 1.3f));
}

// Long, high snowy slopes to fly down.
float snow(float x) {
    return hills_between(x) * (3.6f * std::sin(x / 16) + 1.2f * std::sin(x / 6.5f + 0.7f));
}

// A gently rising and falling street with speed bumps.
float city(float x) {
    // Negative half-waves are cut to 0, so a bump about 16 units long is followed by an equal gap.
    // Cubing it below makes the bump meet the street without a kink.
    float bump = std::max(0.0f, std::sin(x / 5));
    return hills_between(x) * (1.2f * std::sin(x / 18) + 0.9f * bump * bump * bump);
}

}  // namespace

const std::array<RouteDef, 3>& routes() {
    using H = Hazard;
    // Built on the first call and kept until the program ends, so references and pointers to rows
    // stay valid.
    static const std::array<RouteDef, 3> all = {{
        {.scene = "Forest_GamePlay",
         .key = "forest",
         .height = forest,
         .sky = {0.62f, 0.86f, 0.98f, 1},
         .dust = {0.55f, 0.4f, 0.25f, 0.85f},
         .coin_every = 10,
         .hazards = {{H::soap_bubble, 60},
                     {H::crate, 90},
                     {H::soap_bubble, 130},
                     {H::boulder, 150},
                     {H::crate, 210},
                     {H::block, 260},
                     {H::soap_bubble, 300},
                     {H::boulder, 330},
                     {H::crate, 380},
                     {H::soap_bubble, 450},
                     {H::crate, 520},
                     {H::block, 555}}},
        {.scene = "Snow_GamePlay",
         .key = "snow",
         .height = snow,
         .sky = {0.78f, 0.88f, 0.98f, 1},
         .dust = {0.95f, 0.97f, 1, 0.9f},
         .coin_every = 10,
         .hazards = {{H::boulder, 100},
                     {H::falling_stones, 180},
                     {H::crate, 250},
                     {H::boulder, 300},
                     {H::soap_bubble, 360},
                     {H::falling_stones, 420},
                     {H::crate, 500},
                     {H::soap_bubble, 540}}},
        {.scene = "City_GamePlay",
         .key = "city",
         .height = city,
         .sky = {0.7f, 0.84f, 0.96f, 1},
         .dust = {0.55f, 0.55f, 0.6f, 0.8f},
         .coin_every = 9,
         .hazards = {{H::parked_car, 110},
                     {H::crate, 200},
                     {H::parked_car, 270},
                     {H::crate, 350},
                     {H::soap_bubble, 390},
                     {H::parked_car, 430},
                     {H::block, 480},
                     {H::crate, 540}}},
    }};
    return all;
}

// The match is exact, including case, and an unknown scene gives nullptr, so callers must check
// the result.
const RouteDef* route_named(const char* scene) {
    for (const RouteDef& r : routes())
        if (std::strcmp(r.scene, scene) == 0) return &r;
    return nullptr;
}

std::vector<engine::Vec2> ground_line(const RouteDef& r) {
    std::vector<engine::Vec2> pts;
    // The 0.01 margin keeps the last point if adding steps rounds slightly past the end. From -40
    // to 680 in steps of 2 this gives 361 points.
    for (float x = kRouteStart; x <= kRouteEnd + 0.01f; x += kGroundStep)
        pts.push_back({x, r.height(x)});
    return pts;
}

float steepest_slope(const RouteDef& r) {
    std::vector<engine::Vec2> pts = ground_line(r);
    float steepest = 0;
    // Climbs and drops count alike: a change of 1 unit between neighbours is a slope of 0.5.
    for (std::size_t i = 1; i < pts.size(); ++i)
        steepest = std::max(steepest, std::fabs((pts[i].y - pts[i - 1].y) / kGroundStep));
    return steepest;
}

}  // namespace game::drive
