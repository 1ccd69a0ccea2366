/*
 * Sells locked levels for coins through a single shared pop-up, with the saved value under the
 * lock object's name as the record of a purchase. LevelLock::OpenPopUp hands its lock to
 * UnlockLevelWithCoin, then shows the pop-up; OK runs Confirm, which calls back into OnClick_Lock
 * to pay, save and remove the lock. SetLock brings the parent button into line with the saved
 * value, so it must run after that value changes. The closing_ flag makes the pop-up count as shut
 * from the moment it starts to shrink.
 */
#include "game/kitchen/levels/LevelLock.h"

#include "engine/core/log.h"
#include "engine/tween/fluent.h"
#include "engine/ui/button.h"
#include "engine/ui/toolkit_button.h"
#include "game/kitchen/levels/level_rules.h"

namespace game {

namespace {

void play(const engine::Ref<engine::AudioSource>& a) {
    if (a) a->play();
}

// The level button the lock sits on: its on-screen button, else its toolkit button.
void set_parent_button(engine::GameObject& lock, bool open) {
    engine::Transform* up = lock.transform().parent();
    if (!up) return;
    engine::GameObject& parent = up->game_object();
    if (auto* b = parent.get_component<engine::Button>()) {
        b->set_enabled(open);
        // The level maps can leave a button enabled but not interactable, so opening has to
        // restore both; disabling alone is enough to shut it.
        if (open) b->interactable = true;
    } else if (auto* t = parent.get_component<engine::ToolkitButton>()) {
        t->set_enabled(open);
    }
}

}  // namespace

// --- LevelLock ---

void LevelLock::describe(engine::ClassBuilder<LevelLock>& b) {
    b.method("OpenPopUp", &LevelLock::OpenPopUp)
        .method("OnClick_Lock", &LevelLock::OnClick_Lock)
        .method("ClosePopUp", &LevelLock::ClosePopUp)
        .method("SetLock", &LevelLock::SetLock)
        .field("_CoinToUnlock", &LevelLock::_CoinToUnlock)
        .field("_PopUpBodyText", &LevelLock::_PopUpBodyText)
        .field("Level_Number", &LevelLock::Level_Number);
}

bool LevelLock::bought(const engine::GameObject& lock) {
    // Locks sharing an object name share one purchase, and renaming a lock object loses track of
    // what was bought under the old name.
    return engine::prefs().get_int(lock.name()) == 1;
}

void LevelLock::awake() {
    // Must come before SetLock, which writes the price into the text found here.
    find_pop_up();
    SetLock();
}

void LevelLock::find_pop_up() {
    // A search that found nothing is tried again at the next OpenPopUp.
    if (unlock_) return;
    unlock_ = engine::find_object_of_type<UnlockLevelWithCoin>();
    if (!unlock_) {
        SNACK_TRACE("LevelLock " << name() << ": no unlock pop-up in this scene");
        return;
    }
    _PopUp = unlock_->_PopUp;
    _PopUpText = unlock_->_CoinText;
}

void LevelLock::SetLock() {
    // The price text is shared by the screen's locks, so whichever ran SetLock last owns it. With
    // the default fields it reads "Unlock Level With 100".
    if (_PopUpText) _PopUpText->text = _PopUpBodyText + std::to_string(_CoinToUnlock);
    auto& store = engine::prefs();
    const std::string& key = name();
    if (!store.has_key(key)) store.set_int(key, 0);
    if (store.get_int(key) != 1) {
        set_parent_button(game_object(), false);
        return;
    }
    set_parent_button(game_object(), true);
    // Hidden at once so that it cannot catch another tap while its destruction is pending.
    game_object().set_active(false);
    engine::destroy(&game_object());
}

void LevelLock::OpenPopUp() {
    find_pop_up();
    // Run again on opening so that the shared text shows this lock's price and not another's.
    SetLock();
    // Bought already: the lock has just gone and there is nothing to offer.
    if (bought(game_object())) return;
    if (!unlock_) return;
    // The target is set before the pop-up appears, so OK cannot act on the previous lock.
    unlock_->SetBtn(game_object());
    unlock_->Show();
}

void LevelLock::OnClick_Lock() {
    // A second tap on OK, or a stale handler: a bought lock never charges again.
    if (bought(game_object())) {
        ClosePopUp();
        SetLock();
        return;
    }
    // When payment is refused nothing is saved and the pop-up stays open, with the price shaking.
    if (!levels::pay(_CoinToUnlock)) {
        SNACK_TRACE("Not Enough Coin");
        if (unlock_) unlock_->Refuse();
        return;
    }
    ClosePopUp();
    // The key must be 1 before SetLock runs, or the button would be shut again instead of opened.
    engine::prefs().set_int(name(), 1);
    engine::prefs().save();
    SetLock();
}

void LevelLock::ClosePopUp() {
    if (unlock_) unlock_->ClosePopUp();
}

// --- UnlockLevelWithCoin ---

void UnlockLevelWithCoin::describe(engine::ClassBuilder<UnlockLevelWithCoin>& b) {
    b.method("ClosePopUp", &UnlockLevelWithCoin::ClosePopUp)
        .property(
            "open", [](const UnlockLevelWithCoin& u) { return u.is_open(); },
            [](UnlockLevelWithCoin&, bool) {});
}

// The confirm button gets one handler, for good: it buys whichever lock the pop-up was last
// opened for, so opening it for one lock and then another can never buy both.
void UnlockLevelWithCoin::awake() {
    if (!_OkBtn) return;
    auto* ok = _OkBtn->get_component<engine::Button>();
    if (!ok) ok = &_OkBtn->add_component<engine::Button>();
    // The listener holds a Ref and tests it, since the button may call it after this component has
    // gone.
    engine::Ref<UnlockLevelWithCoin> self = this;
    ok->add_listener([self] {
        if (self) self->Confirm();
    });
}

void UnlockLevelWithCoin::SetBtn(engine::GameObject& lock) {
    // Replaced even when no lock is found; Confirm then just closes the pop-up instead of buying
    // an earlier lock.
    _LevelL = lock.get_component<LevelLock>();
    if (!_LevelL) {
        SNACK_WARN("UnlockLevelWithCoin: " << lock.name() << " carries no lock");
        return;
    }
    if (Level_Text) {
        int n = _LevelL->Level_Number;
        Level_Text->text = n > 0 ? std::to_string(n) : std::string();
    }
}

void UnlockLevelWithCoin::Confirm() {
    // A second tap on OK while the pop-up shrinks stops here, because is_open is already false.
    if (!is_open()) return;
    if (LevelLock* l = _LevelL.get())
        l->OnClick_Lock();
    else
        ClosePopUp();
}

void UnlockLevelWithCoin::Show() {
    if (!_PopUp) return;
    closing_ = false;
    // Reopening during a close has to stop the shrink first, as its completion would hide the
    // pop-up just shown.
    scale_.kill();
    engine::Transform& t = _PopUp->transform();
    _PopUp->set_active(true);
    t.set_local_scale({0, 0, 1});
    scale_ =
        engine::tween::scale(t, engine::Vec3{1, 1, 1}, kOpenSeconds).ease(engine::Ease::OutBack);
    play(Open_s);
    play(Vo_Unlock_Level);
}

bool UnlockLevelWithCoin::is_open() const {
    return _PopUp && _PopUp->active_self() && !closing_;
}

void UnlockLevelWithCoin::ClosePopUp() {
    if (!is_open()) return;
    closing_ = true;
    scale_.kill();
    // The completion runs 0.2 seconds later, so it keeps its own Refs and checks each before
    // touching it.
    engine::Ref<engine::GameObject> pop = _PopUp;
    engine::Ref<UnlockLevelWithCoin> self = this;
    scale_ = engine::tween::scale(pop->transform(), engine::Vec3{0, 0, 1}, kCloseSeconds)
                 .ease(engine::Ease::InBack)
                 .on_complete([pop, self] {
                     if (pop) pop->set_active(false);
                     if (self) self->closing_ = false;
                 });
}

void UnlockLevelWithCoin::Refuse() {
    play(Refuse_s);
    if (_CoinText)
        engine::tween::punch_position(_CoinText->game_object().transform(), {16, 0, 0}, 0.4f, 8,
                                      0.5f);
}

bool UnlockLevelWithCoin::close_open_pop_up() {
    auto* u = engine::find_object_of_type<UnlockLevelWithCoin>();
    if (!u || !u->is_open()) return false;
    u->ClosePopUp();
    // True tells the level map that the back key has been used up; on false it leaves for the hub.
    // A pop-up already shrinking counts as closed.
    return true;
}

}  // namespace game
