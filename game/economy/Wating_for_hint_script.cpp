/*
 * Each frame the static flag is checked first and then the mouse: a release starts a fresh wait, a
 * press hides the hand and cancels the wait. At most one wait runs, because the old one is stopped
 * before another starts.
 */
#include "game/economy/Wating_for_hint_script.h"

#include "engine/input/input.h"

namespace game {

void Wating_for_hint_script::describe(engine::ClassBuilder<Wating_for_hint_script>& b) {
    b.static_field("popup_value", &Wating_for_hint_script::popup_value)
        // Whether a wait is running (the routine itself is not a value a scenario can read).
        .property(
            "waitingCourtine", [](const Wating_for_hint_script& w) { return w.waiting(); },
            [](Wating_for_hint_script&, bool) {});
}

void Wating_for_hint_script::awake() {
    popup_value = false;
}

void Wating_for_hint_script::forget_wait() {
    if (waitingCourtine) stop_routine(*waitingCourtine);
    waitingCourtine.reset();
}

void Wating_for_hint_script::update() {
    // Comes before the input check, so no wait can begin while the flag is up.
    if (popup_value) {
        if (hint_hand) hint_hand->set_active(false);
        forget_wait();
        return;
    }
    if (engine::Input::get_mouse_button_up(0)) {
        forget_wait();
        waitingCourtine = start_routine(wait_then_hint());
    } else if (engine::Input::get_mouse_button_down(0)) {
        if (hint_hand) hint_hand->set_active(false);
        forget_wait();
    }
}

engine::Routine Wating_for_hint_script::wait_then_hint() {
    co_await engine::wait(kIdle);
    if (hint_hand) hint_hand->set_active(true);
    // Clears the handle directly, as forget_wait() would try to stop the routine that is running
    // here.
    waitingCourtine.reset();
}

}  // namespace game
