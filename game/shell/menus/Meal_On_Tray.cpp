/*
 * Replaces the stock pictures on the tray with the dishes kept from the round. For each dish,
 * start measures what it draws and the box of its stock picture, lets fit work out a scale and a
 * root position, and then moves the dish under the picture's parent. A dish that cannot be
 * measured still takes its place, only without fitting.
 */
#include "game/shell/menus/Meal_On_Tray.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "game/shell/menus/kept_dishes.h"

namespace game {

namespace {

// The stock picture's box in its parent's units, from its drawing's size and pivot.
std::optional<engine::Rect> stock_box(const engine::GameObject& stock) {
    const auto* r = stock.get_component<engine::SpriteRenderer>();
    if (!r || !r->has_content()) return std::nullopt;
    engine::SpriteInfo info = engine::Sprites::find(r->sprite);
    engine::Vec3 s = stock.transform().local_scale();
    engine::Vec3 p = stock.transform().local_position();
    engine::Vec2 size = info.world_size();
    float w = size.x * s.x, h = size.y * s.y;
    // The pivot is a fraction of the size: a picture 2 wide with pivot 0.5, at x 3, starts at x 2.
    return engine::Rect{p.x - info.pivot.x * w, p.y - info.pivot.y * h, w, h};
}

}  // namespace

std::optional<Meal_On_Tray::Fit> Meal_On_Tray::fit(engine::Rect drawn, engine::Rect spot,
                                                   float fill) {
    if (drawn.width <= 0 || drawn.height <= 0 || spot.width <= 0 || spot.height <= 0)
        return std::nullopt;
    // The tighter side decides. Drawn {0, -1, 2, 4} into spot {4, 1, 3, 2} with fill 1 gives
    // min(1.5, 0.5) = 0.5; the root goes to x 5.5 - 0.5 = 5 and y 1 + 0.5 = 1.5, so the drawing
    // spans x 5 to 6 and stands on y 1.
    float scale = fill * std::min(spot.width / drawn.width, spot.height / drawn.height);
    float centre = spot.x + spot.width / 2 - scale * (drawn.x + drawn.width / 2);
    float bottom = spot.y - scale * drawn.y;
    return Fit{scale, {centre, bottom, 0}};
}

std::optional<engine::Rect> Meal_On_Tray::drawn_box(const engine::GameObject& dish) {
    engine::Vec3 at = dish.transform().position();
    engine::Vec3 s = dish.transform().lossy_scale();
    // Both scales are divisors at the end.
    if (s.x == 0 || s.y == 0) return std::nullopt;
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const auto* r : dish.get_components_in_children<engine::SpriteRenderer>()) {
        // Only what shows: hidden parts and see-through helpers take no room on the tray.
        if (!r->enabled() || !r->has_content() || r->color.a <= 0) continue;
        engine::Rect b = r->bounds();
        // The first visible part sets the box; growing it from the zeros would stretch it to the
        // world's origin.
        if (!any) {
            x0 = b.x, y0 = b.y, x1 = b.x + b.width, y1 = b.y + b.height;
            any = true;
            continue;
        }
        x0 = std::min(x0, b.x), y0 = std::min(y0, b.y);
        x1 = std::max(x1, b.x + b.width), y1 = std::max(y1, b.y + b.height);
    }
    if (!any) return std::nullopt;
    // From world units to the root's own: with the root at x 10 and scale 2, a drawing from 8 to
    // 14 becomes x -1, width 3. A negative scale gives a negative size, which fit turns down.
    return engine::Rect{(x0 - at.x) / s.x, (y0 - at.y) / s.y, (x1 - x0) / s.x, (y1 - y0) / s.y};
}

void Meal_On_Tray::start() {
    // The order must match Stock: burger, fries, drink.
    const std::array<const std::array<const char*, 2>*, 3> dishes = {
        &kept_dishes::kBurger, &kept_dishes::kFries, &kept_dishes::kDrink};
    served_ = 0;
    for (std::size_t i = 0; i < dishes.size(); ++i) {
        engine::GameObject* stock = Stock[i].get();
        engine::GameObject* dish = kept_dishes::find(*dishes[i]);
        if (!stock || !dish) continue;
        // Measured where the station left it, before it joins the tray (which pops up from
        // nothing, so its own size says nothing yet).
        std::optional<engine::Rect> drawn = drawn_box(*dish);
        std::optional<engine::Rect> spot = stock_box(*stock);
        std::optional<Fit> placed = drawn && spot ? fit(*drawn, *spot, dish_scale) : std::nullopt;
        engine::Transform& t = stock->transform();
        // The parent is set first, because the position and scale written below are in the tray's
        // units.
        dish->transform().set_parent(t.parent(), false);
        if (placed) {
            dish->transform().set_local_position(placed->at);
            dish->transform().set_local_scale({placed->scale, placed->scale, 1});
        } else {
            SNACK_WARN("Meal_On_Tray: " << dish->name() << " could not be measured; set on its "
                                        << "spot as it is");
            dish->transform().set_local_position(t.local_position());
        }
        // Also done for a dish that could not be measured, so it never shares the spot with its
        // picture.
        stock->set_active(false);
        ++served_;
    }
    SNACK_TRACE("Meal_On_Tray: " << served_ << " dish(es) made in this round served");
}

}  // namespace game
