/*
 * Runs the toy balance and three windows around it. A balance change is saved first and then
 * played on the text by a counting routine, which finishes by showing the saved number again. The
 * shop panel freezes its two buttons through ControlFreeze, while the unlock shop keeps its own
 * list of the puppy buttons it switched off. Both rely on each opening being matched by one close,
 * so repeated openings are turned away.
 */
#include "game/economy/ShopManager.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/fluent.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toolkit_button.h"
#include "game/economy/coin_balance.h"
#include "game/economy/toy_coins.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/session/show.h"

namespace game {

void ShopManager::describe(engine::ClassBuilder<ShopManager>& b) {
    using C = ShopManager;
    b.method("AddCoinEffect", &C::AddCoinEffect)
        .method("DetectCoinEffect", &C::DetectCoinEffect)
        .method("ShowCoinPopUp", &C::ShowCoinPopUp)
        .method("CloseCoinPopUp", &C::CloseCoinPopUp)
        .method("OnClickBuyWithCoinBtn", &C::OnClickBuyWithCoinBtn)
        .method("ShowShopPanel", &C::ShowShopPanel)
        .method("CloseShopPanel", &C::CloseShopPanel)
        .method("OpenShop", &C::OpenShop)
        .method("OnClickShopBtn", &C::OnClickShopBtn)
        .method("OnClickShopCloseBtn", &C::OnClickShopCloseBtn)
        .static_value("Instance", [] { return engine::Value{static_cast<bool>(Instance)}; });
}

void ShopManager::awake() {
    Instance = this;
}

void ShopManager::start() {
    show_balance();
}

void ShopManager::on_destroy() {
    // A newer manager may have taken the slot already, and an older one going away must not clear
    // it.
    if (Instance.get() == this) Instance = nullptr;
}

void ShopManager::show_number(int n) {
    if (!_CoinText) return;
    if (auto* t = _CoinText->get_component<engine::TextMesh>()) t->set_text(std::to_string(n));
}

void ShopManager::show_balance() {
    show_number(toy_coins::balance());
}

// ---------------------------------------------------------------- counting

void ShopManager::AddCoinEffect(int _AddCoin) {
    if (_AddCoin <= 0) return;
    // Read before the save below, because the count has to start from the old balance.
    int b = toy_coins::balance();
    if (b > toy_coins::kCountUpCap) {
        SNACK_TRACE("shop: the toy balance is full; nothing added");
        return;
    }
    // Saved in full before the first tick, so the stored balance does not depend on the routine
    // reaching its end.
    coins::change(keys::Coins, _AddCoin);
    start_routine(count(b, +1, _AddCoin));
}

void ShopManager::DetectCoinEffect(int _AddCoin) {
    if (_AddCoin <= 0) return;
    int b = toy_coins::balance();
    coins::change(keys::Coins, -static_cast<long long>(_AddCoin));
    start_routine(count(b, -1, _AddCoin));
}

// Shows one number per coin, each followed by a wait of kTick and a sound. From 100 with step +1
// and amount 3 the text reads 101, 102, 103 over 0.15 s, then swells to 1.2 for half a second and
// shrinks back. The routine changes only the display and never the saved balance.
engine::Routine ShopManager::count(int from, int step, int amount) {
    for (int i = 0; i < amount; ++i) {
        show_number(from + step * (i + 1));
        co_await engine::wait(kTick);
        if (auto* o = engine::runtime().find("COINSOUND"))
            if (auto* a = o->get_component<engine::AudioSource>()) a->play();
    }
    if (_CoinText) {
        engine::tween::scale(*_CoinText, engine::Vec3{1.2f, 1.2f, 1}, 0.5f)
            .ease(engine::Ease::Linear);
        // The text can disappear during this wait, which is why it is tested again before the
        // second tween.
        co_await engine::wait(0.5);
        if (_CoinText)
            engine::tween::scale(*_CoinText, engine::Vec3{1, 1, 1}, 0.5f)
                .ease(engine::Ease::Linear);
    }
    // Counts that ran side by side end on what was saved.
    show_balance();
}

// ---------------------------------------------------------------- coin pop-up and panel

void ShopManager::ShowCoinPopUp() {
    show(_CoinPopUp, true);
}

void ShopManager::CloseCoinPopUp() {
    show(_CoinPopUp, false);
}

// The pop-up has nothing to hand over, so it takes nothing: with the coins it closes, and
// without them the shop panel says the balance is too small.
void ShopManager::OnClickBuyWithCoinBtn() {
    if (toy_coins::can_pay(kCoinPopUpPrice))
        CloseCoinPopUp();
    else
        ShowShopPanel();
}

std::vector<ControlFreeze::Control> ShopManager::panel_buttons() const {
    std::vector<ControlFreeze::Control> out;
    // Freeze and release each build this list afresh, and ControlFreeze matches recorded states by
    // position. The order must therefore stay the same between the two calls.
    for (std::size_t i = 0; i < _Buttons.size() && i < 2; ++i)
        out.push_back(button_control(_Buttons[i].get()));
    return out;
}

void ShopManager::ShowShopPanel() {
    // CloseShopPanel releases once, so a second opening must not add another level of freezing, or
    // one close would leave the buttons off.
    if (_ShopPanel && _ShopPanel->active_self()) return;
    show(_ShopPanel, true);
    panel_freeze_.freeze(panel_buttons());
}

void ShopManager::CloseShopPanel() {
    show(_ShopPanel, false);
    // Closing a panel that is not open is harmless to the buttons: with nothing frozen the release
    // returns without touching them.
    panel_freeze_.release(panel_buttons());
}

// ---------------------------------------------------------------- unlock shop

void ShopManager::OpenShop() {
    // A second opening would record the buttons it froze itself as "off".
    if (unlock_shop_open_) return;
    unlock_shop_open_ = true;
    show(_LevelUnlockShop, true);
    label_rows();
    // Starts from zeros at each opening, so marks from the last one cannot wake a button now. With
    // three buttons of which the second is already off, the list becomes 1, 0, 1 and closing wakes
    // the first and third only.
    _puppy_Button.assign(_Puppy.size(), 0);
    for (std::size_t i = 0; i < _Puppy.size(); ++i) {
        auto* b = _Puppy[i] ? _Puppy[i]->get_component<engine::ToolkitButton>() : nullptr;
        if (b && b->enabled()) {
            _puppy_Button[i] = 1;
            b->set_enabled(false);
        }
    }
}

void ShopManager::OnClickShopBtn(int /*index*/) {
    OpenShop();
}

void ShopManager::OnClickShopCloseBtn() {
    show(_LevelUnlockShop, false);
    // The window is hidden either way, but the buttons are touched only after a real opening, so a
    // second close cannot act on old marks.
    if (!unlock_shop_open_) return;
    unlock_shop_open_ = false;
    // Bounded by both lists, since `_Puppy` is public and may have changed size since the opening.
    for (std::size_t i = 0; i < _Puppy.size() && i < _puppy_Button.size(); ++i) {
        if (_puppy_Button[i] != 1) continue;
        auto* b = _Puppy[i] ? _Puppy[i]->get_component<engine::ToolkitButton>() : nullptr;
        if (!b) continue;
        if (b->enabled())
            _puppy_Button[i] = 0;  // something else woke it meanwhile
        else
            b->set_enabled(true);
    }
}

// Marks the rows that are already unlocked and stops their buttons from being pressed. Rows that
// are still locked are left as they are.
void ShopManager::label_rows() {
    struct Row {
        const Obj& button;
        const Obj& text;
        const char* key;
        int locked;
    };
    const Row rows[] = {
        {_InjectionSceneBtn, _InjectionSceneBtnTxt, keys::_LockInjectionScene, 3},
        {_FoodSceneBtn, _FoodSceneBtnTxt, keys::_LockFoodScene, 4},
        {_DressUpSceneBtn, _DressUpSceneBtnTxt, keys::_LockDressUpScene, 5},
    };
    for (const Row& r : rows) {
        // Each key has its own "locked" number: the food row is locked while its key holds 4, and
        // any other number counts as unlocked.
        if (engine::runtime().prefs().get_int(r.key) == r.locked) continue;
        if (r.text)
            if (auto* t = r.text->get_component<engine::Text>()) t->text = "Unlocked";
        if (r.button)
            if (auto* b = r.button->get_component<engine::Button>()) b->interactable = false;
    }
}

}  // namespace game
