/*
 * Keeps level indexes in range, reads prices from the hub's table, takes coins and clears kitchen
 * objects between scenes. The name of the last map is one string shared by the whole program.
 */
#include "game/kitchen/levels/level_rules.h"

#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/economy/coin_payment.h"
#include "game/shell/menus/MianScene_script.h"

namespace game::levels {

bool is_level(int index) {
    return index >= 0 && index < kLevelCount;
}

int clamp_level(int index) {
    if (index < 0) return 0;
    return index > kLastLevel ? kLastLevel : index;
}

std::optional<int> price(int index) {
    const auto& table = MianScene_script::level_amount_val;
    // The table's own length is checked as well as the level range: with only 5 prices in it,
    // index 5 gives none.
    if (!is_level(index) || index >= static_cast<int>(table.size())) return std::nullopt;
    return table[static_cast<std::size_t>(index)];
}

std::string scene_of(int /*index*/) {
    return kLevelScene;
}

bool pay(int amount) {
    // Refused before the coin code sees it; a price of 0 still goes on to the payment.
    if (amount < 0) {
        SNACK_WARN("levels: a price of " << amount << " coins is refused");
        return false;
    }
    if (coins::pay(amount)) return true;
    SNACK_TRACE("levels: " << coins::balance() << " coins do not cover " << amount);
    return false;
}

namespace {
std::string& map_slot() {
    static std::string map = "levelSelection";
    return map;
}
}  // namespace

const std::string& last_map() {
    return map_slot();
}

void set_last_map(std::string map) {
    map_slot() = std::move(map);
}

void drop_kept_kitchen() {
    std::vector<engine::GameObject*> found;
    engine::runtime().for_each_object([&](engine::GameObject& o) {
        if (o.name() == "Donut_Controller" || o.name() == "All_Burger_Main_item")
            found.push_back(&o);
        return true;
    });
    // Destroying waits until the walk is over, so the set of objects does not change while it is
    // being visited.
    for (engine::GameObject* o : found)
        engine::destroy(o);
}

}  // namespace game::levels
