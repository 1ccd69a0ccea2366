/*
 * Carries the station from its first prompt to its finish. start() launches the delayed hint and
 * voice, update() watches the back key, and Dish_Done(), also registered by name, starts the
 * praise that ends with the button sliding in. The static _inst holds the first manager to wake,
 * and finished keeps the ending from running twice.
 */
#include "game/kitchen/fries/Fries_Making_Main.h"

#include "engine/input/input.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Fries_Making_Main::awake() {
    engine::Input::set_multi_touch_enabled(false);  // one piece in the hand at a time
    if (!_inst) _inst = this;
}

void Fries_Making_Main::on_destroy() {
    // Only the holder clears the reference, so destroying a second manager leaves the first one in
    // place.
    if (_inst.get() == this) _inst.reset();
}

void Fries_Making_Main::start() {
    start_routine(greet());
}

void Fries_Making_Main::update() {
    if (!engine::Input::get_key_up(engine::Key::escape)) return;
    if (Home_Btn)
        Home_Btn->send_message("_Home_Btn_Selection");
    else
        engine::runtime().load_scene("0_0_Main_Scene");
}

void Fries_Making_Main::Dish_Done() {
    if (finished) return;
    // Set before the routine starts, so a second call during the praise returns early.
    finished = true;
    start_routine(praise());
}

engine::Routine Fries_Making_Main::greet() {
    co_await engine::wait(kStartDelay);
    station::show(Start_Indi.get(), true);
    station::play(Vo_Start.get());
}

engine::Routine Fries_Making_Main::praise() {
    station::cheer("New_P_Confetty");
    station::cheer("Celebration_New_S", 6);
    co_await engine::wait(kPraiseDelay);
    station::cheer("P_Winning_Star");
    station::play(Vo_Praise.get());
    station::slide_in(Next_Btn.get(), kSlideTime);
}

void Fries_Making_Main::describe(engine::ClassBuilder<Fries_Making_Main>& b) {
    b.method("Dish_Done", &Fries_Making_Main::Dish_Done)
        .field("finished", &Fries_Making_Main::finished)
        .property(
            "next_x",
            [](const Fries_Making_Main& m) { return station::anchored_x(m.Next_Btn.get()); },
            [](Fries_Making_Main&, float) {});
}

}  // namespace game
