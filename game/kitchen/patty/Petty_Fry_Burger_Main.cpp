/*
 * Starts the frying station: waking resets the plated count and registers the shared instance,
 * through which the oil, pan and plate steps reach the voice lines and the Next button. Pressing
 * the stove knob runs a routine that lights the fire and brings the oil bottle over.
 */
#include "game/kitchen/patty/Petty_Fry_Burger_Main.h"

#include "engine/input/input.h"
#include "engine/tween/fluent.h"
#include "game/kitchen/patty/Plate_Petty_Coll.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Petty_Fry_Burger_Main::awake() {
    engine::Input::set_multi_touch_enabled(false);
    Plate_Petty_Coll::count = 0;
    if (!_inst) _inst = this;
}

// A duplicate that never registered leaves the pointer alone.
void Petty_Fry_Burger_Main::on_destroy() {
    if (_inst.get() == this) _inst.reset();
}

void Petty_Fry_Burger_Main::Stove_Btn() {
    start_routine(light());
}

engine::Routine Petty_Fry_Burger_Main::light() {
    co_await engine::wait(0.01);
    station::show(Off_Btn.get(), false);
    station::show(On_Btn.get(), true);
    station::show(Indication_Stove_Btn.get(), false);
    // The bottle's move is given 1, the same as the wait below, so its hint and voice line come as
    // it arrives.
    if (Oil_Bottle)
        engine::tween::local_move(Oil_Bottle->transform(), engine::Vec3{4.6f, 1.52f, 0}, 1);
    station::show(Fire.get(), true);
    station::play(Fire_s.get());
    station::cheer("Celebration_New_S", 6);
    co_await engine::wait(1.0);
    station::show(Indication_Oil_Bottle.get(), true);
    station::play(Vo_Add_Oil.get());
}

void Petty_Fry_Burger_Main::describe(engine::ClassBuilder<Petty_Fry_Burger_Main>& b) {
    b.method("Stove_Btn", &Petty_Fry_Burger_Main::Stove_Btn)
        .property(
            "next_x",
            [](const Petty_Fry_Burger_Main& m) { return station::anchored_x(m.Next_Btn.get()); },
            [](Petty_Fry_Burger_Main&, float) {});
}

}  // namespace game
