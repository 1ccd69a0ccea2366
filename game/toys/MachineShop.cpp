/*
 * Sells machines 2 to 4 for toy coins and loads the ones already bought. Tapping a locked machine
 * opens a request, which either OnClick_UnlockByCoin pays or CloseAskBtn cancels; both shrink the
 * pop-up and wake the menu after a delay. _SceneIndex carries the chosen machine through these
 * steps, and _PopUpOpend marks a pending request. Two lists of buttons are frozen by recording
 * their state and thawed from that record, each behind a flag so the record is not taken twice.
 * Purchases live in the preferences, and CheckLock copies them into the flags and the picture.
 */
#include "game/toys/MachineShop.h"

#include <string>

#include "engine/tween/fluent.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toolkit_button.h"
#include "game/economy/ShopManager.h"
#include "game/economy/coin_balance.h"
#include "game/economy/toy_coins.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/session/show.h"

namespace game {

using engine::GameObject;

namespace {

// Null marks a number that is not for sale here; OnClickMachine and OnClick_UnlockByCoin stop on
// it.
const char* key_of(int machine) {
    switch (machine) {
        case 2:
            return keys::ToyMachine;
        case 3:
            return keys::GiftMachine;
        case 4:
            return keys::CandyMachine;
        default:
            return nullptr;
    }
}

engine::Button* ui_button(const engine::Ref<GameObject>& o) {
    return o ? o->get_component<engine::Button>() : nullptr;
}

}  // namespace

// ActiveScroll, DisablePopUp and SwitchOnShopButtons are also passed to invoke as strings, so
// their names here and there must agree.
void MachineShop::describe(engine::ClassBuilder<MachineShop>& b) {
    using C = MachineShop;
    b.method("OnClickMachine", &C::OnClickMachine)
        .method("OpenMachineShop", &C::OpenMachineShop)
        .method("CloseMachineShop", &C::CloseMachineShop)
        .method("OnClick_UnlockByCoin", &C::OnClick_UnlockByCoin)
        .method("CloseShopBtn", &C::CloseShopBtn)
        .method("CloseAskBtn", &C::CloseAskBtn)
        .method("CheckLock", &C::CheckLock)
        .method("LoadScene", &C::LoadScene)
        .method("ActiveScroll", &C::ActiveScroll)
        .method("DisablePopUp", &C::DisablePopUp)
        .method("SwitchOnShopButtons", &C::SwitchOnShopButtons)
        .field("_PopUpOpend", &C::_PopUpOpend)
        .field("_ToyMachineTotalCoin", &C::_ToyMachineTotalCoin)
        .field("_GiftMachineTotalCoin", &C::_GiftMachineTotalCoin)
        .field("_CandyMachineTotalCoin", &C::_CandyMachineTotalCoin)
        .property(
            "_SceneIndex", [](const C& c) { return c.scene_index(); }, [](C&, int) {})
        .static_value("Instance", [] { return engine::Value{static_cast<bool>(Instance)}; });
}

void MachineShop::start() {
    Instance = this;
    if (_ScrollContent) {
        engine::Vec3 at = _ScrollContent->transform().local_position();
        engine::tween::local_move(*_ScrollContent, engine::Vec3{0, at.y, at.z},
                                  static_cast<float>(kSlide))
            .ease(engine::Ease::Linear);
    }
    // The menu is frozen during the opening slide, and ActiveScroll thaws it when the slide's time
    // is up.
    shop_buttons(false);
    invoke("ActiveScroll", kSlide);
    CheckLock();
}

void MachineShop::on_destroy() {
    // Leaves Instance alone if another shop has already taken it over.
    if (Instance.get() == this) Instance = nullptr;
}

// The flags read the other way round from their names: true means still locked. CheckLock sets
// them to false for bought machines.
bool MachineShop::locked(int machine) const {
    switch (machine) {
        case 2:
            return _Unlock1;
        case 3:
            return _Unlock2;
        case 4:
            return _Unlock3;
        default:
            return false;
    }
}

int MachineShop::price(int machine) const {
    switch (machine) {
        case 2:
            return _ToyMachineTotalCoin;
        case 3:
            return _GiftMachineTotalCoin;
        case 4:
            return _CandyMachineTotalCoin;
        default:
            return 0;
    }
}

// Off records each button's state the first time; on puts the records back once. The records
// are as long as the scene's list.
void MachineShop::shop_buttons(bool on) {
    // Does nothing when the buttons are already in the wanted state. A second freeze would
    // otherwise record every button as disabled, and the thaw would then leave them all off.
    if (on == !shop_off_) return;
    shop_off_ = !on;
    if (_HomeBtn)
        if (auto* b = _HomeBtn->get_component<engine::ToolkitButton>()) b->set_enabled(on);
    if (!on) _CheckBtnDisable.assign(_CloseBtnForOpenShop.size(), false);
    for (std::size_t i = 0; i < _CloseBtnForOpenShop.size(); ++i) {
        engine::Button* b = ui_button(_CloseBtnForOpenShop[i]);
        if (!b) continue;
        if (!on) {
            _CheckBtnDisable[i] = b->enabled();
            // Must follow the recording above, or the record would hold the state just written.
            b->set_enabled(false);
        } else if (i < _CheckBtnDisable.size()) {
            b->set_enabled(_CheckBtnDisable[i]);
        }
    }
}

void MachineShop::ActiveScroll() {
    shop_buttons(true);
    if (!_ScrollContent) return;
    // The scroll view sits two levels above the row, so it is reached through the parent's parent.
    engine::Transform* p = _ScrollContent->transform().parent();
    engine::Transform* gp = p ? p->parent() : nullptr;
    if (auto* sr = gp ? gp->game_object().get_component<engine::ScrollRect>() : nullptr)
        sr->set_enabled(true);
}

void MachineShop::SwitchOnShopButtons() {
    shop_buttons(true);
}

void MachineShop::CheckLock() {
    if (ShopManager* shop = ShopManager::Instance.get()) shop->show_balance();
    const Obj* labels[] = {&_PopUpToy_BtnText, &_PopUpGift_BtnText, &_CandyGift_BtnText};
    bool* flags[] = {&_Unlock1, &_Unlock2, &_Unlock3};
    for (int m = 2; m <= 4; ++m) {
        // Machines 2, 3 and 4 map to entries 0, 1 and 2 of the labels, the flags and _LockMachine.
        const auto i = static_cast<std::size_t>(m - 2);
        // Works in one direction: a bought machine is opened, but nothing here locks one again, so
        // repeated calls do no harm.
        if (engine::runtime().prefs().get_int(key_of(m)) != 1) continue;
        *flags[i] = false;
        if (*labels[i])
            if (auto* t = (*labels[i])->get_component<engine::Text>()) t->text = "Unlocked";
        if (i < _LockMachine.size() && _LockMachine[i]) {
            // While a request is open the button's interactable is left as it is; the lock picture
            // and the label change regardless.
            if (engine::Button* b = ui_button(_LockMachine[i]); b && !_PopUpOpend)
                b->interactable = true;
            if (engine::Transform* lock = _LockMachine[i]->transform().child(0))
                lock->game_object().set_active(false);
        }
    }
}

void MachineShop::OnClickMachine(int index) {
    _SceneIndex = index;
    if (!key_of(index)) return;
    if (locked(index)) {
        // A second tap during a pending request must not replace its pop-up.
        if (_PopUpOpend) return;
        _PopUpOpend = true;
        OpenRequest_PopUp(index);
        shop_buttons(false);
        return;
    }
    CheckLock();
    LoadScene();
}

// Uses the number stored last, so 3 loads "Machine3".
void MachineShop::LoadScene() {
    engine::runtime().load_scene("Machine" + std::to_string(_SceneIndex));
}

void MachineShop::OpenRequest_PopUp(int index) {
    _SceneIndex = index;
    if (_PopUpCoinText)
        if (engine::Transform* c = _PopUpCoinText->transform().child(0))
            if (auto* t = c->game_object().get_component<engine::Text>())
                t->text = std::to_string(price(index));
    if (_AskPopUp) {
        show(_AskPopUp, true);
        engine::tween::kill(*_AskPopUp);
        _AskPopUp->transform().set_local_scale({0, 0, 1});
        engine::tween::scale(*_AskPopUp, engine::Vec3{1.2f, 1.2f, 1}, 1)
            .ease(engine::Ease::InOutBounce);
    }
    // The pop-up stays frozen until DisablePopUp runs, 0.5 s after closing. A request opened
    // within that time keeps the first record, since the buttons are already off and would be
    // recorded so.
    if (ask_frozen_) return;
    ask_frozen_ = true;
    _CheckBtnDisable_AskPopUp.assign(_CloseBtnForAskPopUp.size(), false);
    for (std::size_t i = 0; i < _CloseBtnForAskPopUp.size(); ++i)
        if (engine::Button* b = ui_button(_CloseBtnForAskPopUp[i])) {
            _CheckBtnDisable_AskPopUp[i] = b->interactable;
            b->interactable = false;
        }
}

void MachineShop::OnClick_UnlockByCoin() {
    // Only a pending request buys anything.
    if (!_PopUpOpend) return;
    const char* key = key_of(_SceneIndex);
    // Checked before paying, so a machine already stored as bought is not charged a second time.
    if (!key || engine::runtime().prefs().get_int(key) != 0) return;
    // When the payment is refused nothing is stored and the request stays open.
    if (!toy_coins::pay(price(_SceneIndex))) return;
    engine::runtime().prefs().set_int(key, 1);
    // Saved at once, so the unlock is not left waiting in memory after the coins are spent.
    engine::runtime().prefs().save();
    const auto entry = static_cast<std::size_t>(_SceneIndex);
    // This record is indexed by the machine's number, so machine 3 changes entry 3. It must be set
    // before the menu thaws, because the thaw copies the record back to the buttons.
    if (entry < _CheckBtnDisable.size()) _CheckBtnDisable[entry] = true;
    CheckLock();
    CloseShopBtn();
}

void MachineShop::close_ask() {
    if (_AskPopUp)
        engine::tween::scale(*_AskPopUp, engine::Vec3{0, 0, 1}, 0.5f).ease(engine::Ease::Linear);
    // Equal to the shrinking time, so the pop-up is hidden just as it reaches zero size.
    invoke("DisablePopUp", 0.5);
}

void MachineShop::DisablePopUp() {
    show(_AskPopUp, false);
    if (!ask_frozen_) return;
    ask_frozen_ = false;
    // Bounded by both lengths, in case the list of buttons no longer matches the record.
    for (std::size_t i = 0; i < _CloseBtnForAskPopUp.size() && i < _CheckBtnDisable_AskPopUp.size();
         ++i)
        if (engine::Button* b = ui_button(_CloseBtnForAskPopUp[i]))
            b->interactable = _CheckBtnDisable_AskPopUp[i];
}

void MachineShop::CloseShopBtn() {
    close_ask();
    _PopUpOpend = false;
    // Comes 0.1 s after DisablePopUp, so the menu wakes once the pop-up is gone.
    invoke("SwitchOnShopButtons", 0.6);
}

// A cancelled request leaves the menu as it was before: usable, with nothing pending.
void MachineShop::CloseAskBtn() {
    if (!_PopUpOpend) return;
    close_ask();
    _PopUpOpend = false;
    invoke("SwitchOnShopButtons", 0.6);
}

void MachineShop::OpenMachineShop() {
    if (!_MachinePopUp) return;
    show(_MachinePopUp, true);
    // Stops an earlier opening still in progress, so the panel grows from zero with one tween on
    // it.
    engine::tween::kill(*_MachinePopUp);
    _MachinePopUp->transform().set_local_scale({0, 0, 1});
    engine::tween::scale(*_MachinePopUp, engine::Vec3{1, 1, 1}, 1).ease(engine::Ease::InOutBounce);
}

void MachineShop::CloseMachineShop() {
    // The panel stays while a request is pending; the request has to be paid or cancelled first.
    if (_PopUpOpend) return;
    show(_MachinePopUp, false);
}

}  // namespace game
