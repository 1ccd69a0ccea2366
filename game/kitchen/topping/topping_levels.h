#pragma once
// What each numbered level (counted from 1) sets up at the topping table: which bun is already
// in place, whether the category grid leaves out the meat, and which variant of each
// ingredient grid opens (0 is the full grid, 1 to 4 the level's reduced ones, -1 none).

#include <optional>

namespace game::topping_levels {

// Index into the bottom buns, or none when the player picks the bun from the grid.
std::optional<int> preset_bun(int level);
// Levels 1 and 2 use the category grid without the meat.
bool without_meat(int level);

enum class Grid { vegetable, cheese, ketchup, capsicum };
// The variant of `g` opened in `level`; -1 when the level offers none.
int variant(Grid g, int level);

}  // namespace game::topping_levels
