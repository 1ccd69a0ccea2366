#include "game/interaction/Dough_Making_Burger_Drag.h"

#include "engine/tween/fluent.h"

namespace game {

namespace {
constexpr const char* kMeatTag = "drag_meat";
constexpr float kSnap = 0.001f;  // a tween so short it is a snap that still ends exactly
}  // namespace

void Dough_Making_Burger_Drag::pressed() {
    if (!game_object().compare_tag(kMeatTag)) return;
    set_sorting_order(16);
    engine::tween::scale(transform(), engine::Vec3{0.5f, 0.5f, 0}, kSnap);
}

void Dough_Making_Burger_Drag::released() {
    if (!game_object().compare_tag(kMeatTag)) return;
    set_sorting_order(10);
    engine::tween::scale(transform(), engine::Vec3{0.9f, 0.8f, 0}, kSnap);
}

}  // namespace game
