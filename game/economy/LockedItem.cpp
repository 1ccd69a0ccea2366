/*
 * Keeps an item's lock state in the saved preferences and makes its lock, animator, button and
 * texts follow that state. start creates missing entries, then the status methods read them back
 * and call show_locked and write. Unlocking goes through OnClickUnlockSceneByCoin or VideoWatched,
 * chosen by _WatchVideoPopBtn, and both save the new state before refreshing the display. The
 * preference keys are built from the object's name, so renaming an item detaches it from its saved
 * progress.
 */
#include "game/economy/LockedItem.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "engine/tween/fluent.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toolkit_button.h"
#include "game/economy/coin_payment.h"
#include "game/shell/session/saved_keys.h"

namespace game {

using engine::GameObject;

void LockedItem::describe(engine::ClassBuilder<LockedItem>& b) {
    using C = LockedItem;
    b.method("OpenWatchVideoPopUp", &C::OpenWatchVideoPopUp)
        .method("ClosePopUp", &C::ClosePopUp)
        .method("OnClickUnlockSceneByCoin", &C::OnClickUnlockSceneByCoin)
        .method("VideoWatched", &C::VideoWatched)
        .method("SetStatusForWatchVideo", &C::SetStatusForWatchVideo)
        .method("CheckStatusForCoin", &C::CheckStatusForCoin)
        .field("_TottalVideoTime", &C::_TottalVideoTime)
        .field("_WatchVideoPopBtn", &C::_WatchVideoPopBtn)
        .field("_TotalCoinForUnlock", &C::_TotalCoinForUnlock)
        .property(
            "unlocked", [](const C& c) { return c.unlocked(); }, [](C&, bool) {})
        .property(
            "videos_left", [](const C& c) { return c.videos_left(); }, [](C&, int) {});
}

namespace {

void item_locker(bool on) {
    GameObject* o = engine::runtime().find_any("ItemLocker");
    if (!o) return;
    // Either kind of collider may be on the locker, so both are tried.
    if (auto* b = o->get_component<engine::BoxCollider2D>()) b->set_enabled(on);
    if (auto* b = o->get_component<engine::BoxCollider>()) b->set_enabled(on);
}

}  // namespace

bool LockedItem::unlocked() const {
    // Any non-zero value counts as open; the unlock paths write 1.
    return engine::runtime().prefs().get_int(keys::object_key(name())) != 0;
}

int LockedItem::videos_left() const {
    return engine::runtime().prefs().get_int(keys::total_video(name()));
}

void LockedItem::start() {
    engine::PrefStore& prefs = engine::runtime().prefs();
    const std::string key = keys::object_key(name());
    // The video count is seeded only while the item has no saved state. With _TottalVideoTime at 3
    // and one video watched, the saved count is 2 and a later start leaves it at 2.
    if (_WatchVideoPopBtn && !prefs.has_key(key)) {
        prefs.set_int(key, 0);
        prefs.set_int(keys::total_video(name()), _TottalVideoTime);
        SetStatusForWatchVideo();
    }
    // Covers coin items on their first start; a video item has had its key written above.
    if (!prefs.has_key(key)) prefs.set_int(key, 0);
    // Runs for both kinds, since CheckStatusForCoin picks the wording by kind and also restores
    // the open look of an item unlocked earlier.
    CheckStatusForCoin();
}

void LockedItem::show_locked(bool locked) {
    if (_Lock) _Lock->set_active(locked);
    if (_AnimationObj)
        if (auto* a = _AnimationObj->get_component<engine::Animator>()) a->set_enabled(!locked);
    if (!_Button) return;
    auto* b = _Button->get_component<engine::ToolkitButton>();
    if (!b) return;
    if (locked) {
        // The same button serves both states by being re-aimed: while locked its release message
        // goes to this component's object, and once open it goes to the button's own object. The
        // message names must match methods found there.
        b->target = &game_object();
        b->release_message = "OpenWatchVideoPopUp";
    } else {
        b->target = _Button;
        b->release_message = "LoadMomDress";
    }
}

void LockedItem::write(const std::string& first, const std::string& second) {
    // The layout is addressed by child position, so reordering the pop-up's children would send
    // the texts elsewhere. A missing child or text component is skipped.
    engine::Transform* texts = _PopUp ? _PopUp->transform().child(1) : nullptr;
    if (!texts) return;
    auto put = [&](int i, const std::string& s) {
        if (engine::Transform* c = texts->child(i))
            if (auto* t = c->game_object().get_component<engine::Text>()) t->text = s;
    };
    put(1, first);
    put(2, second);
}

void LockedItem::SetStatusForWatchVideo() {
    if (unlocked()) {
        show_locked(false);
        return;
    }
    show_locked(true);
    write("Watch  " + std::to_string(videos_left()) + "  ", "Video  To  Unlock");
}

void LockedItem::CheckStatusForCoin() {
    if (unlocked()) {
        show_locked(false);
        return;
    }
    show_locked(true);
    if (_WatchVideoPopBtn)
        write("Watch   " + std::to_string(videos_left()), " Video  To  Unlock");
    else
        write("Unlock   With   " + std::to_string(_TotalCoinForUnlock), "Coins");
}

void LockedItem::OpenWatchVideoPopUp() {
    if (!_PopUp || unlocked()) return;
    _PopUp->set_active(true);
    if (engine::Transform* panel = _PopUp->transform().child(2)) {
        // A tween left from an earlier opening would fight the new one over the scale, so it is
        // stopped before the panel is reset to zero.
        engine::tween::kill(*panel);
        panel->set_local_scale({0, 0, 1});
        engine::tween::scale(*panel, engine::Vec3{1, 1, 1}, 1).ease(engine::Ease::OutBounce);
    }
    item_locker(true);
}

void LockedItem::ClosePopUp() {
    if (_PopUp) _PopUp->set_active(false);
    item_locker(false);
}

void LockedItem::OnClickUnlockSceneByCoin() {
    // A video item is not for sale, whatever its price field says.
    if (_WatchVideoPopBtn || unlocked()) return;
    // A negative price is charged as 0. The unlock is saved only after the payment succeeds, so a
    // refused payment leaves the item locked.
    if (!coins::pay(std::max(0, _TotalCoinForUnlock))) {
        SNACK_TRACE(name() << ": too few coins to unlock");
        return;
    }
    engine::runtime().prefs().set_int(keys::object_key(name()), 1);
    CheckStatusForCoin();
    if (_WatchVideoButton)
        if (auto* b = _WatchVideoButton->get_component<engine::Button>()) b->set_enabled(false);
}

void LockedItem::VideoWatched() {
    // A coin item is bought, not watched open.
    if (!_WatchVideoPopBtn || unlocked()) return;
    engine::PrefStore& prefs = engine::runtime().prefs();
    const std::string count_key = keys::total_video(name());
    // Counts down with a floor of 0: from 3 the calls leave 2, 1 and then 0, and the third one
    // unlocks. A count already at 0 stays there and unlocks too.
    const int left = std::max(0, prefs.get_int(count_key) - 1);
    prefs.set_int(count_key, left);
    if (left > 0) {
        // Videos remain, so the item stays locked and just the number in the text is brought up to
        // date.
        SetStatusForWatchVideo();
        return;
    }
    prefs.set_int(keys::object_key(name()), 1);
    show_locked(false);
    ClosePopUp();
}

}  // namespace game
