#pragma once
// The 3D box that a finished dish is touched and stacked by. Dishes that travel with the
// player get their box resized for the scene they land in.
//
// Until the physics layer is on every branch, a dish without it carries its box as a plain
// size (DishBox); with the layer, the box is the dish's BoxCollider.

#include <optional>

#include "engine/core/engine.h"

namespace game {

// Adds the box to a dish (scene builders).
void add_dish_box(engine::GameObject& dish, engine::Vec3 size);
std::optional<engine::Vec3> box_size(const engine::GameObject& dish);
// A dish without a box is a warning line and is left alone.
void set_box_size(engine::GameObject& dish, engine::Vec3 size);
// Only the depth (z); width and height stay.
void set_box_depth(engine::GameObject& dish, float depth);

}  // namespace game
