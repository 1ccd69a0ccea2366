/*
 * Sells the finished burger once: the sale locks and greys the button, plays the sold effects,
 * looks up the level's price and pays it into the scene's wallet, or into the saved balance when
 * there is no wallet. The same amount is then added to the tally in counter_popup. The sold flag
 * is the guard for the whole sequence and can also be read and written as the "sold" property.
 */
#include "game/economy/Sell_Btn_Level_Complete_Pop_Up.h"

#include "engine/core/log.h"
#include "engine/fx/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/economy/CoinHandler.h"
#include "game/economy/coin_balance.h"
#include "game/economy/counter_popup.h"
#include "game/kitchen/levels/Level_Selection.h"
#include "game/kitchen/station_steps.h"
#include "game/shell/menus/MianScene_script.h"
#include "game/shell/session/saved_keys.h"

namespace game {

void Sell_Btn_Level_Complete_Pop_Up::describe(
    engine::ClassBuilder<Sell_Btn_Level_Complete_Pop_Up>& b) {
    b.method("Sell_Btn", &Sell_Btn_Level_Complete_Pop_Up::Sell_Btn)
        .property(
            "sold", [](const Sell_Btn_Level_Complete_Pop_Up& s) { return s.sold_; },
            [](Sell_Btn_Level_Complete_Pop_Up& s, bool v) { s.sold_ = v; });
}

int Sell_Btn_Level_Complete_Pop_Up::level_amount() {
    const auto& prices = MianScene_script::level_amount_val;
    const int v = level_selection::temp_level_value;
    // The level number is used directly as an index, so it is checked at both ends first. With 3
    // prices, levels 0 to 2 have a price, while -1 and 3 sell for 0.
    if (v < 0 || v >= static_cast<int>(prices.size())) return 0;
    return prices[static_cast<std::size_t>(v)];
}

void Sell_Btn_Level_Complete_Pop_Up::Sell_Btn() {
    // A button tapped twice in one frame still sells the burger once.
    if (sold_) return;
    // Set before anything is paid or played, so a further call stops at the check above whatever
    // the steps below do.
    sold_ = true;
    if (auto* b = game_object().get_component<engine::Button>()) b->set_enabled(false);
    if (auto* img = game_object().get_component<engine::Image>()) img->color = {1, 1, 1, 0.5f};
    if (Sold_Mark) Sold_Mark->set_active(true);
    if (Btn_Panel)
        if (auto* a = Btn_Panel->get_component<engine::Animator>()) {
            a->rebind();
            a->set_enabled(true);
        }
    if (Note_Particle) Note_Particle->play();
    const int amount = level_amount();
    if (CoinHandler* wallet = CoinHandler::Instance.get()) {
        wallet->AddSimpleCoin(amount);
    } else {
        SNACK_TRACE("sell: no wallet in the scene; " << amount << " coins saved directly");
        // The key is the kitchen balance, and change() holds the result within 0 and the cap.
        coins::change(keys::TotalCoin, amount);
    }
    // Kept apart from the balance: this tally grows until take_earned() empties it, and an amount
    // of 0 leaves it as it was.
    counter_popup::earn(amount);
    station::cheer("Leve_Cmp_F");
}

}  // namespace game
