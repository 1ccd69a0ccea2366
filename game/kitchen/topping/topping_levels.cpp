/*
 * Reads each level's set-up from one constant table. preset() does the range check and the other
 * three functions pick one field from its result, so they accept any number too. Outside 1 to 20
 * they get the default Preset: no bun in place, meat kept, variant 0 for each grid.
 */
#include "game/kitchen/topping/topping_levels.h"

#include <cstddef>

namespace game::topping_levels {

namespace {

// One row per level, from level 1: bun, the category grid without meat, and the vegetable,
// cheese, ketchup and capsicum variants.
constexpr std::array<Preset, kLevels> kPresets = {{
    {0, true, {1, 1, 1, -1}},   // 1
    {1, true, {2, 2, 2, -1}},   // 2
    {2, false, {3, 1, 1, 1}},   // 3
    {3, false, {4, 2, 2, 2}},   // 4
    {4, false, {0, 0, 0, 0}},   // 5
    {-1, false, {3, 2, 2, 2}},  // 6
    {2, false, {2, 1, 1, 1}},   // 7
    {1, false, {4, 2, 2, 2}},   // 8
    {4, false, {0, 0, 0, 0}},   // 9
    {0, false, {2, 1, 1, 1}},   // 10
    {2, false, {3, 2, 2, 2}},   // 11
    {3, false, {0, 0, 0, 0}},   // 12
    {0, false, {2, 1, 1, 1}},   // 13
    {1, false, {3, 2, 2, 2}},   // 14
    {3, false, {0, 0, 0, 0}},   // 15
    {4, false, {0, 0, 0, 0}},   // 16
    {2, false, {3, 2, 2, 2}},   // 17
    {-1, false, {2, 1, 1, 1}},  // 18
    {2, false, {3, 2, 2, 2}},   // 19
    {-1, false, {0, 0, 0, 0}},  // 20
}};

}  // namespace

// Level 3 reads row 2: bun 2, vegetable variant 3. Level 0 or 21 never reaches the table.
Preset preset(int level) {
    if (level < 1 || level > kLevels) return {};
    return kPresets[static_cast<std::size_t>(level - 1)];
}

std::optional<int> preset_bun(int level) {
    int bun = preset(level).bun;
    if (bun < 0) return std::nullopt;
    return bun;
}

bool without_meat(int level) {
    return preset(level).without_meat;
}

// Grid's enumerators serve as indices, so their order must match the table's columns.
int variant(Grid g, int level) {
    return preset(level).grids[static_cast<std::size_t>(g)];
}

}  // namespace game::topping_levels
