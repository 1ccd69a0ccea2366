/*
 * Checks and charges the kitchen balance in one call, through the wallet or directly.
 */
#include "game/economy/coin_payment.h"

#include "engine/core/engine.h"
#include "game/economy/CoinHandler.h"
#include "game/economy/coin_balance.h"
#include "game/shell/session/saved_keys.h"

namespace game::coins {

int balance() {
    return engine::prefs().get_int(keys::TotalCoin);
}

bool can_pay(int price) {
    // A negative price is refused, since subtracting it would add coins.
    return price >= 0 && balance() >= price;
}

bool pay(int price) {
    if (!can_pay(price)) return false;
    // A free item succeeds without involving the wallet.
    if (price == 0) return true;
    if (CoinHandler* wallet = CoinHandler::Instance.get())
        wallet->DetectCoin(price);
    else
        change(keys::TotalCoin, -static_cast<std::int64_t>(price));
    return true;
}

}  // namespace game::coins
