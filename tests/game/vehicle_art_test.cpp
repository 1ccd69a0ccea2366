// The vehicle table and the vehicle drawings must agree: the drive builds its bodies and wheel
// joints from the table, and the pictures are stretched to the table's sizes, so a drawing
// redrawn at another size (or a wheel moved off its arch) would show squashed, floating or
// sunk into the road.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/math.h"
#include "engine/media/assets.h"
#include "engine/media/sprite_catalog.h"
#include "game/drive/vehicle_catalog.h"

namespace {

namespace fs = std::filesystem;
using game::drive::VehicleLook;

constexpr float kPixelsPerUnit = 100;
constexpr float kTolerancePx = 0.5f;

// The declared pixel size of assets/sprites/NAME.svg, or nothing when the file is missing
// or does not say.
std::optional<engine::Vec2> drawing_size(const std::string& sprite) {
    fs::path file = fs::path(engine::assets_dir()) / "sprites" / (sprite + ".svg");
    std::ifstream in(file);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return engine::svg_declared_size(text.str());
}

void expect_size(const std::string& sprite, float want_w, float want_h) {
    auto got = drawing_size(sprite);
    ASSERT_TRUE(got.has_value()) << sprite << ".svg is missing or gives no width and height";
    EXPECT_NEAR(got->x, want_w, kTolerancePx) << sprite << " width";
    EXPECT_NEAR(got->y, want_h, kTolerancePx) << sprite << " height";
}

TEST(VehicleArt, DrawingsHaveTheSizesOfTheTable) {
    for (const VehicleLook& look : game::drive::vehicle_looks()) {
        SCOPED_TRACE(look.key);
        const float body_w = look.body_size.x * kPixelsPerUnit;
        const float body_h = look.body_size.y * kPixelsPerUnit;
        const float wheel = 2 * look.wheel_radius * kPixelsPerUnit;
        expect_size(look.body_sprite, body_w, body_h);
        expect_size(look.wheel_sprite, wheel, wheel);
        // The icon is the body with its wheels on: as wide as the body, reaching from the
        // body's top down to the lower wheel's bottom.
        const float lowest = std::fmin(look.back_wheel.y, look.front_wheel.y) - look.wheel_radius;
        expect_size(look.icon_sprite, body_w, (look.body_size.y / 2 - lowest) * kPixelsPerUnit);
    }
}

TEST(VehicleArt, WheelsSitUnderTheBody) {
    for (const VehicleLook& look : game::drive::vehicle_looks()) {
        SCOPED_TRACE(look.key);
        const float half_w = look.body_size.x / 2;
        const float half_h = look.body_size.y / 2;
        const float r = look.wheel_radius;
        EXPECT_LT(look.back_wheel.x + r, look.front_wheel.x - r) << "the wheels overlap";
        for (const auto& wheel : {look.back_wheel, look.front_wheel}) {
            EXPECT_LE(std::fabs(wheel.x) + r, half_w) << "a wheel sticks out past the body";
            EXPECT_LT(wheel.y, 0.0f) << "a wheel sits in the top half of the body";
            EXPECT_GE(wheel.y, -half_h) << "a wheel's axle is below the drawing";
            EXPECT_LT(wheel.y - r, -half_h) << "a wheel does not reach below the body";
        }
    }
}

}  // namespace
