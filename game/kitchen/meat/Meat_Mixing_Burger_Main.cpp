/*
 * Shows the chosen machine and runs the push-button one as a hold-to-fill bar. The button's down
 * and up events start press and release, which flip Red_Btn after a short delay; update fills the
 * bar while that flag is set and calls complete when it is full. Other scripts find the scene's
 * objects through _inst, which is set in awake.
 */
#include "game/kitchen/meat/Meat_Mixing_Burger_Main.h"

#include "engine/input/input.h"
#include "game/kitchen/meat/LoopVibration.h"
#include "game/kitchen/station_steps.h"
#include "game/shell/session/GameManager1.h"

namespace game {

void Meat_Mixing_Burger_Main::awake() {
    engine::Input::set_multi_touch_enabled(false);
    if (!_inst) _inst = this;
    Red_Btn = false;
    GameManager1& gm = GameManager1::Instance();
    // Anything but the button machine (also 0, when the choice was skipped) is the crank.
    if (gm._G_Machine != 1) gm._G_Machine = 2;
    station::show(Machine_Btn.get(), gm._G_Machine == 1);
    station::show(Machine_Handle.get(), gm._G_Machine == 2);
}

void Meat_Mixing_Burger_Main::on_destroy() {
    // Only the registered instance clears the reference, so a duplicate being destroyed leaves the
    // first one in place.
    if (_inst.get() == this) _inst.reset();
    // The vibration repeats until cancelled, so leaving the scene in mid-press must stop it.
    if (Red_Btn) LoopVibration::StopVib();
}

void Meat_Mixing_Burger_Main::Btn_Machine_Down() {
    start_routine(press());
}

void Meat_Mixing_Burger_Main::Btn_Machine_Up() {
    start_routine(release());
}

engine::Routine Meat_Mixing_Burger_Main::press() {
    co_await engine::wait(0.1f);
    Red_Btn = true;
    station::show(Meat_Anim.get(), true);
    station::enable_animator(Meat_Anim.get(), true);
    station::show(Machine_Btn_Indication.get(), false);
    station::set_sprite(Machine_Btn_Red.get(), false);
    station::show(Grinding_Sound.get(), true);
    LoopVibration::LoopVibration_F();
}

engine::Routine Meat_Mixing_Burger_Main::release() {
    // The same delay as in press, so after a quick tap the release still takes effect after the
    // press and the machine ends up stopped.
    co_await engine::wait(0.1f);
    Red_Btn = false;
    station::enable_animator(Meat_Anim.get(), false);
    station::set_sprite(Machine_Btn_Red.get(), true);
    station::show(Grinding_Sound.get(), false);
    LoopVibration::StopVib();
}

void Meat_Mixing_Burger_Main::update() {
    if (!Red_Btn) return;
    for (auto& m : Active_Meat)
        station::show(m.get(), false);
    engine::Image* bar = LoadingBar.get();
    if (!bar) return;
    // Scaled by frame time: at the default 0.25 a second, an empty bar needs four seconds of
    // holding, in one press or several.
    if (bar->fill_amount() < 1)
        bar->set_fill_amount(bar->fill_amount() +
                             LoadingTime * static_cast<float>(engine::runtime().time().delta_time));
    // The bar stays full and Red_Btn can still be set, so completed_ is what keeps complete from
    // running again every frame.
    if (bar->fill_amount() >= 1 && !completed_) complete();
}

void Meat_Mixing_Burger_Main::complete() {
    completed_ = true;
    station::show(Loading_Bar_for_Btn_Machine.get(), false);
    station::enable_button(Machine_Btn_Red.get(), false);
    station::show(Grinding_Sound.get(), false);
    station::slide_in(Next_Btn.get(), 0.5f);
    station::cheer("P_Winning_Star");
    station::cheer("Task_Cmp_S");
}

void Meat_Mixing_Burger_Main::describe(engine::ClassBuilder<Meat_Mixing_Burger_Main>& b) {
    using M = Meat_Mixing_Burger_Main;
    b.method("Btn_Machine_Down", &M::Btn_Machine_Down)
        .method("Btn_Machine_Up", &M::Btn_Machine_Up)
        .field("LoadingTime", &M::LoadingTime)
        .property(
            "Red_Btn", [](const M& m) { return m.Red_Btn; }, [](M&, bool) {})
        .property(
            "completed", [](const M& m) { return m.completed_; }, [](M&, bool) {})
        .property(
            "fill", [](const M& m) { return m.LoadingBar ? m.LoadingBar->fill_amount() : 0.0f; },
            [](M& m, float v) {
                // Writing the fill only moves the bar; completion still waits for an update with
                // the button held.
                if (m.LoadingBar) m.LoadingBar->set_fill_amount(v);
            });
}

}  // namespace game
