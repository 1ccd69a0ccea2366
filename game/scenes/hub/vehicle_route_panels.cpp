/*
 * Lays out the picture cards for choosing a vehicle or a road under a parent the caller gives, and
 * hands back pointers to the parts that change later. A card's index is its number in the
 * catalogue or the road table, its place in the returned arrays and the argument its button sends,
 * so the three must stay in step. Locks start visible and ticks hidden; showing the player's real
 * state is left to the caller. Nothing is kept here between calls.
 */
#include "game/scenes/hub/vehicle_route_panels.h"

#include "engine/ui/image.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"

namespace game::garage {

using namespace engine;
using kit::part;

namespace {

// Steps run from middle to middle: 190 against a width of 170 leaves 20 between vehicle cards, 165
// against 140 leaves 25 between rows, and 300 against 260 leaves 40 between roads.
constexpr Vec2 kCardSize{170, 140};
constexpr float kCardGapX = 190;
constexpr float kCardGapY = 165;
constexpr Vec2 kRouteSize{260, 200};
constexpr float kRouteGap = 300;

// A picture that lets touches through. Without this, a lock or icon lying on a card would catch
// the tap meant for the button.
GameObject& picture(Scene& s, Transform& parent, const kit::ImageDef& d) {
    GameObject& o = kit::image(s, parent, d);
    part<Image>(o).raycast_target = false;
    return o;
}

struct Route {
    const char* button;
    const char* sprite;
    // route_row tests this field alone, so a road with a shade must name a lock too.
    const char* shade;  // none for the forest, open from the start
    const char* lock;
    const char* tick;
};
constexpr std::array<Route, kRouteCount> kRoutes = {{
    {"Forest_Btn", "route_forest", nullptr, nullptr, "Forest_Tick"},
    {"Snow_Btn", "route_snow", "Snow_shadow", "Snow_Lock", "Snow_Tick"},
    {"City_Btn", "route_city", "city_shadow", "City_Lock", "City_Tick"},
}};

}  // namespace

VehicleGrid vehicle_grid(Scene& s, Transform& parent, const VehicleGridDef& d) {
    VehicleGrid g;
    const auto& looks = drive::vehicle_looks();
    for (std::size_t i = 0; i < drive::kVehicleCount; ++i) {
        // Five to a row, counted from the middle column. Vehicle 7 gets column 2, row 1: x offset
        // 0, y offset -82.5. There are places for two rows only; an index of 10 or more would land
        // on the second row again.
        const int col = static_cast<int>(i % 5);
        const int row = static_cast<int>(i / 5);
        const Vec2 at{d.at.x + kCardGapX * static_cast<float>(col - 2),
                      d.at.y + kCardGapY * (row == 0 ? 0.5f : -0.5f)};
        const std::string n = std::to_string(i);
        GameObject& card = kit::button(s, parent,
                                       {.name = d.prefix + "_Car_Btn_" + n,
                                        .sprite = "vehicle_slot",
                                        .at = at,
                                        .size = kCardSize,
                                        .target = d.target,
                                        .call = d.call,
                                        .arg = static_cast<int>(i)});
        Transform& c = card.transform();
        GameObject& pic = picture(s, c,
                                  {.name = d.prefix + "_Car_" + n,
                                   .sprite = looks[i].icon_sprite,
                                   .at = {0, 14},
                                   .size = {150, 96}});
        part<Image>(pic).preserve_aspect = true;
        g.buttons[i] = &card;
        g.pictures[i] = &pic;
        g.locks[i] = &picture(s, c,
                              {.name = d.prefix + "_Car_Lock_" + n,
                               .sprite = "level_lock",
                               .at = {0, 10},
                               .size = {64, 72}});
        // Made last, so it lies over icon and lock, and sticks out a little past the card's top
        // right corner.
        g.ticks[i] = &picture(s, c,
                              {.name = d.prefix + "_Car_Tick_" + n,
                               .sprite = "check_tick",
                               .at = {62, 48},
                               .size = {60, 60},
                               .shown = false});
    }
    return g;
}

RouteRow route_row(Scene& s, Transform& parent, const RouteRowDef& d) {
    RouteRow r;
    for (std::size_t i = 0; i < kRouteCount; ++i) {
        const Route& route = kRoutes[i];
        // The index is made a float before 1 is taken off; unsigned 0 - 1 would wrap round. The
        // cards land at -300, 0 and 300.
        const Vec2 at{d.at.x + kRouteGap * (static_cast<float>(i) - 1), d.at.y};
        GameObject& card = kit::button(s, parent,
                                       {.name = route.button,
                                        .sprite = route.sprite,
                                        .at = at,
                                        .size = kRouteSize,
                                        .target = d.target,
                                        .call = d.call,
                                        .arg = static_cast<int>(i)});
        Transform& c = card.transform();
        r.buttons[i] = &card;
        if (route.shade) {
            // Smaller than the card by 16 each way, which leaves a rim of 8 uncovered.
            GameObject& shade =
                picture(s, c, {.name = route.shade, .sprite = "dim", .size = {244, 184}});
            part<Image>(shade).color = {1, 1, 1, 0.8f};
            r.shades[i] = &shade;
            // The lock says "locked" by its shape, not by the shade alone.
            r.locks[i] =
                &picture(s, c, {.name = route.lock, .sprite = "level_lock", .size = {96, 108}});
        }
        r.ticks[i] = &picture(s, c,
                              {.name = route.tick,
                               .sprite = "check_tick",
                               .at = {100, 70},
                               .size = {72, 72},
                               .shown = false});
    }
    return r;
}

}  // namespace game::garage
