#include "game/kitchen/levels/level_rules.h"

#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/economy/CoinHandler.h"
#include "game/shell/menus/MianScene_script.h"
#include "game/shell/session/saved_keys.h"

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
    if (!is_level(index) || index >= static_cast<int>(table.size())) return std::nullopt;
    return table[static_cast<std::size_t>(index)];
}

std::string scene_of(int /*index*/) {
    return kLevelScene;
}

bool pay(int amount) {
    if (amount < 0) {
        SNACK_WARN("levels: a price of " << amount << " coins is refused");
        return false;
    }
    auto& store = engine::prefs();
    int balance = store.get_int(keys::TotalCoin);
    if (balance < amount) {
        SNACK_TRACE("levels: " << balance << " coins do not cover " << amount);
        return false;
    }
    if (CoinHandler* wallet = CoinHandler::Instance.get()) {
        wallet->DetectCoin(amount);
    } else {
        // No coin bar in this scene: the balance is still the saved one.
        store.set_int(keys::TotalCoin, balance - amount);
    }
    return true;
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
    for (engine::GameObject* o : found)
        engine::destroy(o);
}

}  // namespace game::levels
