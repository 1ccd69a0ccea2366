/*
 * Takes the lid off as a short timed routine, with crank_ choosing the longer wait, praise and
 * voice line. The tray's meat boxes belong to the scene manager, so without one the routine ends
 * once the meat hint shows.
 */
#include "game/kitchen/meat/lid_off.h"

#include "game/kitchen/meat/Meat_Mixing_Burger_Main.h"
#include "game/kitchen/station_steps.h"

namespace game {

engine::Routine LidOffButton::take_off() {
    co_await engine::wait(0.1f);
    station::enable_button(close_cap.get(), false);
    station::set_sprite(close_cap.get(), false);
    station::show(cap_close_indication.get(), false);
    station::show(open_cap.get(), true);
    if (crank_) station::cheer("Celebration_New_S", 0);
    co_await engine::wait(crank_ ? 1.3f : 1.1f);
    station::show(meat_indication.get(), true);
    Meat_Mixing_Burger_Main* main = Meat_Mixing_Burger_Main::_inst.get();
    if (!main) co_return;
    for (auto& meat : main->Trey_Meat)
        station::set_box(meat.get(), true);
    if (crank_) station::play(main->Vo_Add_meat.get());
}

}  // namespace game
