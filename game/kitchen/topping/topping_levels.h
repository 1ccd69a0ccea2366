#pragma once
// What each of the twenty numbered levels (counted from 1) sets up at the topping table:
// which bun is already in place, whether the category grid leaves out the meat, and which
// variant of each ingredient grid opens (0 is the full grid, 1 to 4 the level's reduced
// ones, -1 none). Outside the twenty levels the table is the free kitchen: the player picks
// the bun and every grid opens in full.

#include <array>
#include <optional>

namespace game::topping_levels {

inline constexpr int kLevels = 20;

enum class Grid { vegetable, cheese, ketchup, capsicum };

struct Preset {
    int bun = -1;  // index into the bottom buns; -1: the bun grid slides in instead
    bool without_meat = false;
    std::array<int, 4> grids{};  // variant per Grid, in its order
};

// The set-up of `level`; the free kitchen's for a number that is no level.
Preset preset(int level);

// Index into the bottom buns, or none when the player picks the bun from the grid.
std::optional<int> preset_bun(int level);
// Levels 1 and 2 use the category grid without the meat.
bool without_meat(int level);
// The variant of `g` opened in `level`; -1 when the level offers none.
int variant(Grid g, int level);

}  // namespace game::topping_levels
