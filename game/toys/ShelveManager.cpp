#include "game/toys/ShelveManager.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/number_text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/fluent.h"
#include "engine/ui/toolkit_button.h"
#include "game/economy/CoinHandler.h"
#include "game/economy/ShopManager.h"
#include "game/economy/coin_balance.h"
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
        .static_value("Instance", [] { return engine::Value{static_cast<bool>(Instance)}; });
}

namespace {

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
    _BunnyPrice.assign(_ShelveBunny.size(), 0);
    for (std::size_t i = 0; i < _ShelveBunny.size(); ++i) {
        if (i < _BunnyPriceTxt.size() && _BunnyPriceTxt[i])
            if (auto* t = _BunnyPriceTxt[i]->get_component<engine::TextMesh>())
                engine::parse_whole(t->text(), _BunnyPrice[i]);
        if (_ShelveBunny[i])
            if (auto* b = _ShelveBunny[i]->get_component<engine::ToolkitButton>())
                b->item_number = static_cast<int>(i) + 1;
    }
    SetBunnyValue();
    if (game_object().scene().name() == "ShopScene") {
        const std::pair<const char*, const char*> locks[] = {{"Lock1", keys::ToyMachine},
                                                             {"Lock2", keys::GiftMachine},
                                                             {"Lock3", keys::CandyMachine}};
        for (const auto& [lock, key] : locks)
            if (engine::runtime().prefs().get_int(key) == 1)
                if (GameObject* o = engine::runtime().find(lock)) o->set_active(false);
    }
}

void ShelveManager::on_destroy() {
    if (Instance.get() == this) Instance = nullptr;
}

GameObject* ShelveManager::prize(int number) const {
    const auto i = static_cast<std::size_t>(number - 1);
    if (number < 1 || i >= _ShelveBunny.size()) return nullptr;
    return _ShelveBunny[i].get();
}

int ShelveManager::held(int number) const {
    GameObject* p = prize(number);
    return p ? engine::runtime().prefs().get_int(keys::object_key(p->name())) : 0;
}

void ShelveManager::SetBunnyValue() {
    engine::PrefStore& prefs = engine::runtime().prefs();
    for (std::size_t i = 0; i < _ShelveBunny.size(); ++i) {
        GameObject* p = _ShelveBunny[i].get();
        if (!p) continue;
        const std::string key = keys::object_key(p->name());
        if (!prefs.has_key(key)) prefs.set_int(key, 0);
        const int count = prefs.get_int(key);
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
    if (!p) return;
    const std::string key = keys::object_key(p->name());
    coins::change(key.c_str(), 1);
    SetBunnyValue();
}

void ShelveManager::GetBunnyFromShelve(int bunnyIndex) {
    GameObject* p = prize(bunnyIndex);
    if (p && held(bunnyIndex) > 0) {
        const std::string key = keys::object_key(p->name());
        coins::change(key.c_str(), -1);
        start_routine(sale(bunnyIndex));
    }
    SetBunnyValue();
}

engine::Routine ShelveManager::sale(int number) {
    for (int i = 0; i < kSaleCoins; ++i) {
        CoinHandler* wallet = CoinHandler::Instance.get();
        GameObject* p = prize(number);
        if (wallet && p)
            wallet->InstantiateCoin(p->transform());
        else
            coins::change(keys::TotalCoin, 1);
        co_await engine::wait(0.1);
    }
    const auto i = static_cast<std::size_t>(number - 1);
    const int price = i < _BunnyPrice.size() ? _BunnyPrice[i] : 0;
    if (ShopManager* shop = ShopManager::Instance.get())
        if (price > kSaleCoins) shop->AddCoinEffect(price - kSaleCoins);
}

// ---------------------------------------------------------------- the pop-up

void ShelveManager::OpenShop() {
    if (open_) return;
    open_ = true;
    SetBunnyValue();
    if (_ShelfObj) {
        _ShelfObj->set_active(true);
        engine::tween::kill(*_ShelfObj);
        _ShelfObj->transform().set_local_scale({0, 0, 1});
        engine::tween::scale(*_ShelfObj, engine::Vec3{1, 1, 1}, 0.5f).ease(engine::Ease::OutBounce);
    }
    sound("PopupShow");
    engine::PrefStore& prefs = engine::runtime().prefs();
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
    EnableBtn();
    if (_ShelfObj)
        engine::tween::scale(*_ShelfObj, engine::Vec3{1, 0, 1}, 0.5f).ease(engine::Ease::Linear);
    co_await engine::wait(0.5);
    // Opened again meanwhile: it stays.
    if (_ShelfObj && !open_) _ShelfObj->set_active(false);
    sound("PopupHide");
}

std::vector<ControlFreeze::Control> ShelveManager::controls() const {
    std::vector<ControlFreeze::Control> out;
    out.reserve(_DisableBtn.size());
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
