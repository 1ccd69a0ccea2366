/*
 * Shows, counts and sells the prizes. Prices are read once, in start(), from the text on the price
 * tags; held counts are not cached but read from the saved preferences under each prize object's
 * name. Adding or selling a prize changes that saved count first, then SetBunnyValue() redraws the
 * labels and pictures from it. The pop-up hangs on open_, which changes at once, while close()
 * lags half a second behind and looks at it again before hiding the shelf. Prize numbers start at
 * 1 and vector slots at 0, so prize() and price() convert.
 */
#include "game/toys/ShelveManager.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/fluent.h"
#include "engine/ui/toolkit_button.h"
#include "game/economy/CoinHandler.h"
#include "game/economy/ShopManager.h"
#include "game/economy/coin_balance.h"
#include "game/economy/toy_coins.h"
#include "game/shell/session/saved_keys.h"

namespace game {

using engine::GameObject;

void ShelveManager::describe(engine::ClassBuilder<ShelveManager>& b) {
    using C = ShelveManager;
    b.method("SetBunnyValue", &C::SetBunnyValue)
        .method("AddBunnyToShelve", &C::AddBunnyToShelve)
        .method("GetBunnyFromShelve", &C::GetBunnyFromShelve)
        .method("OpenShop", &C::OpenShop)
        .method("CloseShop", &C::CloseShop)
        .method("DisableBtn", &C::DisableBtn)
        .method("EnableBtn", &C::EnableBtn)
        .property(
            "open", [](const C& c) { return c.open(); }, [](C&, bool) {})
        .property(
            "prizes",
            [](const C& c) {
                int n = 0;
                for (int i = 1; i <= 10; ++i)
                    n += c.held(i);
                return n;
            },
            [](C&, int) {})
        .property(
            "_BunnyPrice",
            [](const C& c) {
                std::string out;
                for (int p : c._BunnyPrice)
                    out += (out.empty() ? "" : ",") + std::to_string(p);
                return out;
            },
            [](C&, std::string) {})
        .static_value("Instance", [] { return engine::Value{static_cast<bool>(Instance)}; });
}

namespace {

// Walks down child by child: {1, 0, 0} is child 1, its child 0, then that one's child 0. A missing
// step makes the rest of the walk null, so callers test one result.
engine::TextMesh* text_under(GameObject* o, std::initializer_list<int> path) {
    engine::Transform* t = o ? &o->transform() : nullptr;
    for (int i : path)
        t = t ? t->child(i) : nullptr;
    return t ? t->game_object().get_component<engine::TextMesh>() : nullptr;
}

void sound(const char* name) {
    if (GameObject* o = engine::runtime().find(name))
        if (auto* a = o->get_component<engine::AudioSource>()) a->play();
}

}  // namespace

void ShelveManager::start() {
    Instance = this;
    // Prices come before SetBunnyValue(), which writes them on the labels. Slot i gets item number
    // i + 1, the numbering that the adding and selling methods take.
    _BunnyPrice.assign(_ShelveBunny.size(), 0);
    for (std::size_t i = 0; i < _ShelveBunny.size(); ++i) {
        _BunnyPrice[i] = parse_price(i);
        if (_ShelveBunny[i])
            if (auto* b = _ShelveBunny[i]->get_component<engine::ToolkitButton>())
                b->item_number = static_cast<int>(i) + 1;
    }
    SetBunnyValue();
    if (game_object().scene().name() == "ShopScene") {
        // In the shop scene only, a saved 1 marks a bought machine and takes its lock off the
        // screen.
        const std::pair<const char*, const char*> locks[] = {{"Lock1", keys::ToyMachine},
                                                             {"Lock2", keys::GiftMachine},
                                                             {"Lock3", keys::CandyMachine}};
        for (const auto& [lock, key] : locks)
            if (engine::runtime().prefs().get_int(key) == 1)
                if (GameObject* o = engine::runtime().find(lock)) o->set_active(false);
    }
}

// Takes a slot counted from 0. Whatever cannot be used ends as 0, and sale_pay() then pays no toy
// coins for that prize.
int ShelveManager::parse_price(std::size_t i) const {
    auto* t = i < _BunnyPriceTxt.size() && _BunnyPriceTxt[i]
                  ? _BunnyPriceTxt[i]->get_component<engine::TextMesh>()
                  : nullptr;
    int price = 0;
    // A tag that is not a whole number of coins, or a negative one, sells for nothing.
    if (!t || !engine::parse_whole(t->text(), price) || price < 0) {
        SNACK_TRACE("shelf: prize " << i + 1 << " has no price it can be sold for ('"
                                    << (t ? t->text() : std::string()) << "'); it sells for 0");
        return 0;
    }
    return price;
}

void ShelveManager::on_destroy() {
    // A newer shelf may already have put itself in Instance; the old one must not clear it.
    if (Instance.get() == this) Instance = nullptr;
}

GameObject* ShelveManager::prize(int number) const {
    const auto i = static_cast<std::size_t>(number - 1);
    if (number < 1 || i >= _ShelveBunny.size()) return nullptr;
    return _ShelveBunny[i].get();
}

int ShelveManager::price(int number) const {
    const auto i = static_cast<std::size_t>(number - 1);
    return number >= 1 && i < _BunnyPrice.size() ? _BunnyPrice[i] : 0;
}

// The toy coins are the price less the five kitchen coins: a price of 12 pays 7, a price of 3 pays
// 0 rather than -2.
int ShelveManager::sale_pay(int number) const {
    return std::max(price(number) - kSaleCoins, 0);
}

int ShelveManager::held(int number) const {
    GameObject* p = prize(number);
    return p ? engine::runtime().prefs().get_int(keys::object_key(p->name())) : 0;
}

// Redraws the whole shelf from the saved counts. A prize without a saved count gets a 0 first.
void ShelveManager::SetBunnyValue() {
    engine::PrefStore& prefs = engine::runtime().prefs();
    for (std::size_t i = 0; i < _ShelveBunny.size(); ++i) {
        GameObject* p = _ShelveBunny[i].get();
        if (!p) continue;
        const std::string key = keys::object_key(p->name());
        if (!prefs.has_key(key)) prefs.set_int(key, 0);
        const int count = prefs.get_int(key);
        // Before start() has parsed the tags the price list can be shorter than the shelf; such a
        // prize shows 0.
        if (auto* t = text_under(p, {1, 0, 0}))
            t->set_text(std::to_string(i < _BunnyPrice.size() ? _BunnyPrice[i] : 0));
        if (auto* t = text_under(p, {1, 1, 0})) t->set_text(std::to_string(count));
        if (engine::Transform* pic = p->transform().child(0))
            if (auto* r = pic->game_object().get_component<engine::SpriteRenderer>())
                r->color = count == 0 ? engine::Color{1, 1, 1, 0.5f} : engine::Color{1, 1, 1, 1};
    }
}

void ShelveManager::AddBunnyToShelve(int bunnyNum) {
    GameObject* p = prize(bunnyNum);
    if (!p) {
        SNACK_TRACE("shelf: no prize " << bunnyNum << " to add; nothing changes");
        return;
    }
    const std::string key = keys::object_key(p->name());
    coins::change(key.c_str(), 1);
    SetBunnyValue();
}

// The prize and its price change hands in one step: the count drops and both balances are
// saved at once, so leaving the scene while the coins fly loses nothing. The flying coins and
// the count-up only show what was paid.
void ShelveManager::GetBunnyFromShelve(int bunnyIndex) {
    GameObject* p = prize(bunnyIndex);
    if (!p) {
        SNACK_TRACE("shelf: no prize " << bunnyIndex << " to sell; nothing changes");
    } else if (held(bunnyIndex) > 0) {
        // With a price of 12 and three held, the count becomes 2 and the child is paid 5 kitchen
        // coins and 7 toy coins.
        const int pay = sale_pay(bunnyIndex);
        ShopManager* shop = ShopManager::Instance.get();
        // A prize that pays no toy coins can be sold even with a full balance, and a balance
        // exactly at the cap still takes one more sale.
        if (pay > 0 && toy_coins::balance() > toy_coins::kCountUpCap) {
            // The toy balance takes no more: the child keeps the prize rather than lose it.
            SNACK_TRACE("shelf: the toy balance is full; prize " << bunnyIndex << " stays");
        } else {
            const std::string key = keys::object_key(p->name());
            coins::change(key.c_str(), -1);
            // A live wallet takes the coins itself; without one the saved total is changed
            // directly. The shop and the toy coins below work the same way.
            if (CoinHandler* wallet = CoinHandler::Instance.get())
                wallet->AddSimpleCoin(kSaleCoins);
            else
                coins::change(keys::TotalCoin, kSaleCoins);
            if (shop)
                shop->AddCoinEffect(pay);
            else
                coins::change(keys::Coins, pay);
            start_routine(sale(bunnyIndex));
        }
    }
    SetBunnyValue();
}

engine::Routine ShelveManager::sale(int number) {
    GameObject* p = prize(number);
    if (!p) co_return;
    // Both end points are read before the first wait, so the prize is not needed while the coins
    // fly. Without a coin bar they rise 3 units.
    const engine::Vec3 from = p->transform().position();
    GameObject* bar = engine::runtime().find("ToyCoinBar");
    const engine::Vec3 to = bar ? bar->transform().position() : from + engine::Vec3{0, 3, 0};
    for (int i = 0; i < kSaleCoins; ++i) {
        GameObject& coin = engine::runtime().create_object("SaleCoin");
        coin.transform().set_position({from.x, from.y, -2});
        coin.transform().set_local_scale({0.6f, 0.6f, 1});
        coin.add_component<engine::SpriteRenderer>("toy_coin").sorting_order = kSaleCoinOrder;
        engine::tween::move(coin, engine::Vec3{to.x, to.y, -2}, 0.6f).ease(engine::Ease::InQuad);
        // Each flight lasts 0.6 s and its coin goes at 0.65 s, after landing. With starts 0.1 s
        // apart the fifth leaves at 0.4 s and is gone at 1.05 s.
        engine::runtime().destroy(coin, 0.65);
        co_await engine::wait(0.1);
    }
}

// ---------------------------------------------------------------- the pop-up

void ShelveManager::OpenShop() {
    // A second call while open would restart the bounce and freeze the controls again, so it is
    // dropped.
    if (open_) return;
    open_ = true;
    SetBunnyValue();
    if (_ShelfObj) {
        _ShelfObj->set_active(true);
        // A shrink left over from close() would pull against the growth, so it is killed before
        // the scale is reset to 0.
        engine::tween::kill(*_ShelfObj);
        _ShelfObj->transform().set_local_scale({0, 0, 1});
        engine::tween::scale(*_ShelfObj, engine::Vec3{1, 1, 1}, 0.5f).ease(engine::Ease::OutBounce);
    }
    sound("PopupShow");
    for (const Obj& o : _HideWhileOpen)
        if (o) o->set_active(false);
    engine::PrefStore& prefs = engine::runtime().prefs();
    // The first opening saves a 1, so the tutorial is ended once and later openings skip this
    // block.
    if (prefs.get_int(keys::StartToturial) == 0) {
        prefs.set_int(keys::StartToturial, 1);
        if (GameObject* t = engine::runtime().find_any("Toturial")) t->set_active(false);
        prefs.save();
    }
    DisableBtn();
}

void ShelveManager::CloseShop() {
    if (!open_) return;
    open_ = false;
    start_routine(close());
}

engine::Routine ShelveManager::close() {
    // The controls wake at once, not after the shrink; reopening during the wait freezes them
    // again.
    EnableBtn();
    if (_ShelfObj)
        engine::tween::scale(*_ShelfObj, engine::Vec3{1, 0, 1}, 0.5f).ease(engine::Ease::Linear);
    co_await engine::wait(0.5);
    // Opened again meanwhile: it stays.
    if (_ShelfObj && !open_) _ShelfObj->set_active(false);
    if (!open_)
        for (const Obj& o : _HideWhileOpen)
            if (o) o->set_active(true);
    sound("PopupHide");
}

std::vector<ControlFreeze::Control> ShelveManager::controls() const {
    std::vector<ControlFreeze::Control> out;
    out.reserve(_DisableBtn.size());
    // Empty slots get an entry too, so freeze() and release() are handed lists in the same order.
    for (const Obj& o : _DisableBtn)
        out.push_back(collider_control(o.get()));
    return out;
}

void ShelveManager::DisableBtn() {
    freeze_.freeze(controls());
}

void ShelveManager::EnableBtn() {
    freeze_.release(controls());
}

}  // namespace game
