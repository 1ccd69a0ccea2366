/*
 * Opens and closes a scene's pop-ups by toggling their objects, and tells the shared CoinHandler
 * when to start, reset or count coins. The level-complete flow has two stages: first the big
 * coins, then the counter, which hides part of the first pop-up and starts a short sound sequence.
 * The counter's next button is shared through counter_popup, registered in awake and withdrawn in
 * on_destroy. A scene without a CoinHandler still gets its pop-ups, just without the coin effects.
 */
#include "game/economy/PopUpHandler.h"

#include "engine/core/log.h"
#include "engine/tween/fluent.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/economy/CoinHandler.h"
#include "game/economy/counter_popup.h"
#include "game/shell/sound/SoundHalper.h"

namespace game {

using engine::GameObject;

namespace {

void show(const engine::Ref<GameObject>& o, bool on) {
    if (o) o->set_active(on);
}

// Callers must test the result: with no handler this logs what was asked for and returns null.
CoinHandler* wallet(const char* what) {
    CoinHandler* h = CoinHandler::Instance.get();
    if (!h) SNACK_TRACE("pop-ups: no wallet in the scene for " << what);
    return h;
}

}  // namespace

void PopUpHandler::describe(engine::ClassBuilder<PopUpHandler>& b) {
    using C = PopUpHandler;
    b.method("OpenCoinShopPopUp", &C::OpenCoinShopPopUp)
        .method("CloseCoinShopPopUp", &C::CloseCoinShopPopUp)
        .method("DisableCoinShopPopUp", &C::DisableCoinShopPopUp)
        .method("Active_LevelComplete_CoinPopUp", &C::Active_LevelComplete_CoinPopUp)
        .method("ActiveLevelComplete_CoinCounterPopUp", &C::ActiveLevelComplete_CoinCounterPopUp)
        .method("LoadNextScene", &C::LoadNextScene)
        .method("OpenWatchVideoPopUP", &C::OpenWatchVideoPopUP)
        .method("CloseWatchVideoPopUP", &C::CloseWatchVideoPopUP)
        .static_value("Instance", [] { return engine::Value{static_cast<bool>(Instance)}; });
}

void PopUpHandler::awake() {
    Instance = this;
    // A new scene's pop-ups count only what is earned in them.
    counter_popup::reset();
    // Passes null when _NextBtn is unset, which also replaces a button registered by an earlier
    // handler.
    counter_popup::set_next_button(_NextBtn.get());
}

void PopUpHandler::on_destroy() {
    if (Instance.get() == this) Instance = nullptr;
    // During a scene change a newer handler may have registered its own button; comparing first
    // keeps that one from being wiped.
    if (_NextBtn && counter_popup::next_button() == _NextBtn.get())
        counter_popup::set_next_button(nullptr);
}

// ---------------------------------------------------------------- coin shop

void PopUpHandler::set_shop_order(int order) {
    if (!_CoinShopPopUp) return;
    if (auto* c = _CoinShopPopUp->get_component<engine::Canvas>()) c->sorting_order = order;
}

void PopUpHandler::OpenCoinShopPopUp() {
    show(_DisableBtnObj, true);
    show(_CoinShopPopUp, true);
    // The shop's canvas is raised while open and lowered again on closing, so its place among
    // other canvases depends on its state.
    set_shop_order(kShopOpenOrder);
    if (CoinHandler* h = wallet("the coin shop")) h->StartCoinEffect();
}

void PopUpHandler::CloseCoinShopPopUp() {
    show(_DisableBtnObj, false);
    set_shop_order(kShopClosedOrder);
    show(_CoinShopPopUp, false);
    if (CoinHandler* h = wallet("the coin shop")) h->ResetCoin();
}

void PopUpHandler::DisableCoinShopPopUp() {
    // Hides the shop alone; the blocker, the sorting order and the wallet's coins stay as they
    // are, unlike in CloseCoinShopPopUp.
    show(_CoinShopPopUp, false);
}

// ---------------------------------------------------------------- level complete

void PopUpHandler::Active_LevelComplete_CoinPopUp() {
    // One burst per opening: a second call while the coins are out would scatter another.
    if (_LevelComplete_CoinPopUp && _LevelComplete_CoinPopUp->active_self()) return;
    show(_DisableBtnObj, true);
    show(_LevelComplete_CoinPopUp, true);
    // The coins start a tenth of a second after the pop-up is activated, not in the same call.
    if (CoinHandler* h = wallet("the big coins")) h->invoke("StartLevelCompleteCoin", 0.1);
    // The control that opened the coins (the first child's first child) is not pressed twice.
    engine::Transform* first = transform().child(0);
    // Found by position in the hierarchy, so the opening control must remain the first child of
    // this object's first child.
    engine::Transform* control = first ? first->child(0) : nullptr;
    if (auto* b = control ? control->game_object().get_component<engine::Button>() : nullptr)
        b->set_enabled(false);
}

void PopUpHandler::ActiveLevelComplete_CoinCounterPopUp() {
    // An open counter ignores further calls; otherwise EarnCoinPopUp and the sounds would start
    // again.
    if (LevelComplete_CoinCounterPopUp && LevelComplete_CoinCounterPopUp->active_self()) return;
    show(LevelComplete_CoinCounterPopUp, true);
    if (_LevelComplete_CoinPopUp)
        if (engine::Transform* c = _LevelComplete_CoinPopUp->transform().child(2))
            c->game_object().set_active(false);
    // The tween starts from whatever scale the object has, so the opening is visible only if it
    // was set smaller beforehand.
    if (LevelComplete_CoinCounterPopUp)
        engine::tween::scale(*LevelComplete_CoinCounterPopUp, engine::Vec3{1, 1, 1}, 1)
            .ease(engine::Ease::Linear);
    if (CoinHandler* h = wallet("the counter")) h->EarnCoinPopUp();
    start_routine(cheer());
}

engine::Routine PopUpHandler::cheer() {
    // The first voice comes 0.4 s after the counter opens and the clapping 0.3 s later, at about
    // 0.7 s.
    co_await engine::wait(0.4);
    SoundHalper* voices = engine::runtime().find_object_of_type<SoundHalper>();
    if (!voices) {
        SNACK_TRACE("pop-ups: no SoundHalper in the scene; the counter opens quietly");
        co_return;
    }
    voices->PlaySound("WelDonMy");
    co_await engine::wait(0.3);
    // The sound object is looked up again because it may have been destroyed while the coroutine
    // was waiting, leaving the earlier pointer invalid.
    if (SoundHalper* still = engine::runtime().find_object_of_type<SoundHalper>())
        still->PlaySound("CelClapping");
}

void PopUpHandler::LoadNextScene() {
    engine::runtime().load_scene("SelectionScene");
}

// ---------------------------------------------------------------- watch video

void PopUpHandler::OpenWatchVideoPopUP() {
    show(_WatchVideoPopUp, true);
}

void PopUpHandler::CloseWatchVideoPopUP() {
    show(_WatchVideoPopUp, false);
}

}  // namespace game
