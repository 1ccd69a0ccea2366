#include "game/kitchen/topping/topping_levels.h"

#include <array>

namespace game::topping_levels {

namespace {
bool in(int level, std::initializer_list<int> set) {
    for (int l : set)
        if (l == level) return true;
    return false;
}
}  // namespace

std::optional<int> preset_bun(int level) {
    if (in(level, {1, 10, 13})) return 0;
    if (in(level, {2, 8, 14})) return 1;
    if (in(level, {3, 7, 11, 17, 19})) return 2;
    if (in(level, {4, 12, 15})) return 3;
    if (in(level, {5, 9, 16})) return 4;
    return std::nullopt;
}

bool without_meat(int level) {
    return level == 1 || level == 2;
}

int variant(Grid g, int level) {
    if (level < 1 || level > 20) return 0;
    static constexpr std::array<int, 20> kVegetable = {1, 2, 3, 4, 0, 3, 2, 4, 0, 2,
                                                       3, 0, 2, 3, 0, 0, 3, 2, 3, 0};
    if (g == Grid::vegetable) return kVegetable[static_cast<std::size_t>(level - 1)];
    if (level == 1) return g == Grid::capsicum ? -1 : 1;
    if (level == 2) return g == Grid::capsicum ? -1 : 2;
    if (in(level, {3, 7, 10, 13, 18})) return 1;
    if (in(level, {4, 6, 8, 11, 14, 17, 19})) return 2;
    return 0;
}

}  // namespace game::topping_levels
