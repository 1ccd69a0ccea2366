#pragma once
// The dishes a food round carries from station to station: each station lifts its finished
// dish out of view and keeps it, the round's end serves them, and every way out of a round
// (home, retry, the next round) clears them, so no dish is left behind in a later scene.

#include <array>

#include "engine/core/game_object.h"

namespace game::kept_dishes {

// Each dish by the names its root may have: the topping table's burger, the fries box, the
// drink's glass (the older names still in use by some buttons come second).
inline constexpr std::array<const char*, 2> kBurger = {"All_Burger_Main_item", "All_Burger"};
inline constexpr std::array<const char*, 2> kFries = {"Boxes_Active", "Fries_Box"};
inline constexpr std::array<const char*, 2> kDrink = {"Glass_Active", "Glass_Active"};

// The kept dish by one of its names, or none.
engine::GameObject* find(const std::array<const char*, 2>& names);
// Destroys every kept dish there is.
void clear();

}  // namespace game::kept_dishes
