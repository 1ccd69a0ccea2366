/*
 * Reads and spends the balance saved in the prefs; nothing is cached here, so each check sees the
 * stored value.
 */
#include "game/economy/toy_coins.h"

#include "engine/core/engine.h"
#include "game/economy/ShopManager.h"
#include "game/economy/coin_balance.h"
#include "game/shell/session/saved_keys.h"

namespace game::toy_coins {

int balance() {
    return engine::runtime().prefs().get_int(keys::Coins);
}

bool can_pay(int price) {
    // The sign test keeps a negative price from turning pay into a gain.
    return price >= 0 && balance() >= price;
}

bool pay(int price) {
    if (!can_pay(price)) return false;
    coins::change(keys::Coins, -static_cast<long long>(price));
    if (ShopManager* shop = ShopManager::Instance.get()) shop->show_balance();
    return true;
}

}  // namespace game::toy_coins
