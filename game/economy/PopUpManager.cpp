/*
 * Manages a reward pop-up with its counter, and two move shops of which one can be open at a time.
 * Opening either shop goes through open_shop, which freezes the listed controls; ClosePopUp starts
 * close_shop, which shrinks the shop and then releases them. _StopOverLap is true while no shop is
 * open, and closing_ is true during the closing tween. Together they block a second opening or
 * closing until the first has finished.
 */
#include "game/economy/PopUpManager.h"

#include "engine/core/log.h"
#include "engine/tween/fluent.h"
#include "engine/ui/toolkit_button.h"
#include "game/economy/CoinHandler.h"
#include "game/shell/session/show.h"
#include "game/toys/claw/ClawMachineHandler.h"

namespace game {

// The two properties are for reading: their setters do nothing, so a write from outside cannot
// disturb the shop or freeze state.
void PopUpManager::describe(engine::ClassBuilder<PopUpManager>& b) {
    using C = PopUpManager;
    b.method("OpenRewardedPopUp", &C::OpenRewardedPopUp)
        .method("OpenRewardedCounter_PopUp", &C::OpenRewardedCounter_PopUp)
        .method("OnClickNextBtn", &C::OnClickNextBtn)
        .method("GetClawMoveWith40Coin", &C::GetClawMoveWith40Coin)
        .method("OpenClawMoveShop_PopUp", &C::OpenClawMoveShop_PopUp)
        .method("OpenShuffleMoveShop_PopUp", &C::OpenShuffleMoveShop_PopUp)
        .method("ClosePopUp", &C::ClosePopUp)
        .method("DisableBtn", &C::DisableBtn)
        .method("EnableBtn", &C::EnableBtn)
        .method("Disablebtn", &C::Disablebtn)
        .property(
            "_StopOverLap", [](const C& c) { return !c.shop_open(); }, [](C&, bool) {})
        .property(
            "freeze_depth", [](const C& c) { return c.freeze_depth(); }, [](C&, int) {})
        .static_value("Instance", [] { return engine::Value{static_cast<bool>(Instance)}; });
}

void PopUpManager::awake() {
    Instance = this;
}

void PopUpManager::on_destroy() {
    // If another manager has since become Instance, destroying this one must leave it registered.
    if (Instance.get() == this) Instance = nullptr;
}

// ---------------------------------------------------------------- freezing

std::vector<ControlFreeze::Control> PopUpManager::controls() const {
    // The list is rebuilt on each call, one control per _DisableBtn entry in the same order, so
    // freeze and release work from the current contents.
    std::vector<ControlFreeze::Control> out;
    out.reserve(_DisableBtn.size());
    for (const Obj& o : _DisableBtn)
        out.push_back(collider_control(o.get()));
    return out;
}

void PopUpManager::DisableBtn() {
    freeze_.freeze(controls());
}

void PopUpManager::EnableBtn() {
    freeze_.release(controls());
}

// ---------------------------------------------------------------- rewarded pop-up

void PopUpManager::OpenRewardedPopUp() {
    // Returning while the pop-up is active keeps a repeated call from freezing the controls again
    // and showing the coins twice.
    if (!_RewardedPopup || _RewardedPopup->active_self()) return;
    DisableBtn();
    show(_RewardedPopup, true);
    engine::tween::scale(*_RewardedPopup, engine::Vec3{1, 1, 1}, 0.7f).ease(engine::Ease::Linear);
    if (CoinHandler* h = CoinHandler::Instance.get()) h->ShowLevelCompleteCoin();
}

void PopUpManager::OpenRewardedCounter_PopUp() {
    start_routine(counter());
}

engine::Routine PopUpManager::counter() {
    // Child 1 is shrunk while the counter grows, so the two cross over within the same 0.7 s.
    engine::Transform* part = _RewardedPopup ? _RewardedPopup->transform().child(1) : nullptr;
    if (part) engine::tween::scale(*part, engine::Vec3{0, 0, 1}, 0.7f).ease(engine::Ease::Linear);
    if (_RewardedCounter_Popup) {
        show(_RewardedCounter_Popup, true);
        engine::tween::scale(*_RewardedCounter_Popup, engine::Vec3{1, 1, 1}, 0.7f)
            .ease(engine::Ease::Linear);
    }
    // Nothing in the toy scenes earns a count of its own: the counter shows what the big coins
    // paid into the wallet.
    if (CoinHandler* h = CoinHandler::Instance.get()) h->AddCoinEffectInCoinPopUp(0);
    // Matches the tween length, so the part is deactivated once it has shrunk instead of vanishing
    // midway.
    co_await engine::wait(0.7);
    // Fetched afresh, since the pop-up may have gone during the wait and the old pointer with it.
    part = _RewardedPopup ? _RewardedPopup->transform().child(1) : nullptr;
    if (part) part->game_object().set_active(false);
}

void PopUpManager::OnClickNextBtn() {
    engine::runtime().load_scene("Mini_Games");
}

void PopUpManager::GetClawMoveWith40Coin() {
    if (ClawMachineHandler* claw = ClawMachineHandler::Instance.get())
        claw->GiveClaw2MoveWithCoin();
    else
        SNACK_TRACE("pop-ups: no claw machine to sell moves for");
}

// ---------------------------------------------------------------- move shops

bool PopUpManager::open_shop(const Obj& shop) {
    // Refuses while a shop is open or still closing, and when the shop isn't set; the false result
    // tells the caller that nothing was opened.
    if (!_StopOverLap || !shop) return false;
    show(shop, true);
    // Reset to zero so that the opening tween runs its full range even if the last one left
    // another scale.
    shop->transform().set_local_scale({0, 0, 1});
    engine::tween::scale(*shop, engine::Vec3{kShopScale, kShopScale, 1},
                         static_cast<float>(kShopTween))
        .ease(engine::Ease::InBounce);
    // Set as soon as the opening starts, so a second shop is refused even while this one is still
    // growing.
    _StopOverLap = false;
    DisableBtn();
    return true;
}

bool PopUpManager::open_claw_move_shop() {
    return open_shop(_ClawMovePopUp);
}

bool PopUpManager::open_shuffle_move_shop() {
    return open_shop(_ShufflePopUp);
}

void PopUpManager::OpenClawMoveShop_PopUp() {
    open_claw_move_shop();
}

void PopUpManager::OpenShuffleMoveShop_PopUp() {
    open_shuffle_move_shop();
}

void PopUpManager::ClosePopUp() {
    // One closing at a time: a second press during the tween would thaw the controls twice.
    if (closing_ || _StopOverLap) return;
    closing_ = true;
    start_routine(close_shop());
}

engine::Routine PopUpManager::close_shop() {
    // The active claw shop decides the case; otherwise the shuffle shop is taken to be the open
    // one.
    const bool claw = _ClawMovePopUp && _ClawMovePopUp->active_self();
    Obj shop = claw ? _ClawMovePopUp : _ShufflePopUp;
    // Scheduled for the same delay as the closing tween, so the grab button wakes about when the
    // claw shop disappears. Closing the shuffle shop leaves that button alone.
    if (claw) invoke("Disablebtn", kShopTween);
    if (shop)
        engine::tween::scale(*shop, engine::Vec3{0, 0, 1}, static_cast<float>(kShopTween))
            .ease(engine::Ease::OutBounce);
    // Until this wait ends _StopOverLap stays false and closing_ true, so presses during the tween
    // neither open nor close a shop.
    co_await engine::wait(kShopTween);
    show(shop, false);
    _StopOverLap = true;
    closing_ = false;
    // Released last, after the shop is hidden, so the controls behind it don't react while it is
    // still on screen.
    EnableBtn();
}

// Wakes the grab button again, which the claw machine switched off when the grabs ran out.
void PopUpManager::Disablebtn() {
    if (auto* o = engine::runtime().find_any("button-1"))
        if (auto* b = o->get_component<engine::ToolkitButton>()) b->set_enabled(true);
}

}  // namespace game
