/*
 * Pays one of three rewards, chosen by RewardInteger when Coin() is called. The vehicle reward is
 * left to the scene's GiftScript when there is one, and otherwise unlocked and animated here. The
 * coin rewards change the saved balance, through the wallet object or directly. Scene objects are
 * found by name, and a missing one only loses its effect.
 */
#include "game/kitchen/packing/Getreward.h"

#include "engine/core/log.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/tween/fluent.h"
#include "engine/ui/text.h"
#include "game/drive/vehicle_catalog.h"
#include "game/economy/CoinHandler.h"
#include "game/economy/coin_balance.h"
#include "game/kitchen/packing/GiftScript.h"
#include "game/shell/session/saved_keys.h"

namespace game {

using engine::GameObject;

namespace {

void scale_to(const char* name, float k, float seconds) {
    if (GameObject* o = engine::find(name)) {
        o->set_active(true);
        engine::tween::scale(o->transform(), engine::Vec3{k, k, 1}, seconds);
    }
}

void burst(const char* name) {
    if (GameObject* o = engine::find(name))
        if (auto* ps = o->get_component<engine::ParticleSystem>()) ps->play();
}

// A vehicle key the gift may set: "car1" … "car9" (the free one is never a gift).
bool gift_key(const std::string& key) {
    for (std::size_t i = 1; i < drive::kVehicleCount; ++i)
        if (key == keys::car(static_cast<int>(i))) return true;
    return false;
}

}  // namespace

void Getreward::Coin() {
    switch (RewardInteger) {
        case VehicleGift:
            vehicle_gift();
            break;
        case DoubleCoins:
            double_coins();
            break;
        case TwentyCoins:
            twenty_coins();
            break;
        default:
            SNACK_WARN("Getreward: no reward " << RewardInteger);
            break;
    }
}

void Getreward::vehicle_gift() {
    // GiftScript fills this shared name when a vehicle is revealed and clears it on reset.
    // Checking it against the known keys keeps an empty or foreign name from being written to the
    // preferences.
    const std::string key = GiftScript::carName;
    if (!gift_key(key)) {
        SNACK_TRACE("Getreward: no vehicle on show; nothing is unlocked");
        return;
    }
    // Returns whether or not the claim succeeds, so a gift already claimed never falls through to
    // the unlock below; it only misses the flash.
    if (GiftScript* gift = engine::runtime().find_object_of_type<GiftScript>()) {
        // The gift's own claim: once, with its Go button, its shine and its effect.
        if (gift->claim_for_video()) burst("flash");
        return;
    }
    // With no GiftScript in the scene, the unlock and its show are done here on objects found by
    // name.
    engine::prefs().set_int(key, 1);
    scale_to("GO", 1, 0.5f);
    scale_to("shine", 1, 0.5f);
    if (GameObject* c = engine::find("clame")) {
        if (auto* anim = c->get_component<engine::Animator>()) anim->set_enabled(false);
        c->set_active(false);
    }
    if (GameObject* later = engine::find("LATER"))
        engine::tween::scale(later->transform(), engine::Vec3{0, 0, 1}, 0.2f);
    if (GameObject* car = engine::find(key))
        engine::tween::scale(car->transform(), engine::Vec3{1.1f, 1.1f, 1}, 0.5f);
    if (GameObject* star = engine::find("effect_collect_star"))
        if (auto* a = star->get_component<engine::AudioSource>()) a->play();
    burst("flash");
    burst("effect_collect_star");
}

void Getreward::double_coins() {
    // Doubling adds the balance again, held at the wallet's cap.
    const int before = engine::prefs().get_int(keys::TotalCoin);
    // The balance itself is the amount added: 150 becomes 300, if the cap allows it. The returned
    // value is the new balance, shown in the text below.
    int after = coins::change(keys::TotalCoin, before);
    // Adds zero because the doubling is already in the saved balance; passing the amount here
    // would pay it twice.
    if (CoinHandler* wallet = CoinHandler::Instance.get()) wallet->AddSimpleCoin(0);
    if (GameObject* two = engine::find("2xcoin"))
        engine::tween::scale(two->transform(), engine::Vec3{0, 0, 1}, 0.3f);
    if (GameObject* t = engine::find("TotalCoins"))
        if (auto* text = t->get_component<engine::Text>()) text->text = std::to_string(after);
}

void Getreward::twenty_coins() {
    if (GameObject* p = engine::find("watchVedioPanle")) p->set_active(false);
    // One path or the other, so the twenty coins are paid once.
    if (CoinHandler* wallet = CoinHandler::Instance.get())
        wallet->AddSimpleCoin(20);
    else
        coins::change(keys::TotalCoin, 20);
}

}  // namespace game
