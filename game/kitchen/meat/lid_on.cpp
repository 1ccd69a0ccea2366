#include "game/kitchen/meat/lid_on.h"

#include "game/kitchen/station_steps.h"

namespace game {

engine::Routine LidOnButton::put_on() {
    co_await engine::wait(0.1f);
    station::show(Close_Cap.get(), true);
    station::set_sprite(Close_Cap.get(), true);
    station::show(Cap_Open_Indi.get(), false);
    ready_machine();
    // Last: the set-aside lid is usually this button's own object.
    station::show(Open_Cap.get(), false);
}

}  // namespace game
