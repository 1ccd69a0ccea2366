#pragma once
// What both level maps and the level flow agree on: how many levels there are, what each one
// costs and which scene plays it, paying for a level without ever going below nothing, and
// leaving for a map, a level or the hub with nothing of the last kitchen carried along.

#include <optional>
#include <string>

namespace game::levels {

inline constexpr int kLevelCount = 20;
// The index of the last level, and the furthest any saved progress may point.
inline constexpr int kLastLevel = kLevelCount - 1;
// Every level is a burger at the topping table, set up for its number.
inline constexpr const char* kLevelScene = "6_Burger_Topping";

// Whether `index` (from 0) names a level.
bool is_level(int index);
// A saved index brought within the levels: below the first reads as the first, past the
// last as the last.
int clamp_level(int index);
// The price of the level at `index` in the hub's price table; none for no such level.
std::optional<int> price(int index);
// The scene that plays the level at `index`.
std::string scene_of(int index);

// Takes `amount` from "TotalCoin" (through the scene's wallet, so the coin bar shows it) when
// the balance covers it. False, with nothing taken, when it does not or the amount is negative.
bool pay(int amount);

// The map the level being played was chosen on ("levelSelection" or "Level_Selection"), so
// the level's own buttons lead back to the same one; the first map until a map says else.
const std::string& last_map();
void set_last_map(std::string map);

// Destroys every kept order manager "Donut_Controller" and built burger
// "All_Burger_Main_item", so nothing of one kitchen piles up in the next.
void drop_kept_kitchen();

}  // namespace game::levels
