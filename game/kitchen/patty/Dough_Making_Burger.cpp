/*
 * Prepares the shaping station when its scene object wakes: single touch only, the plated count at
 * zero, and itself as the shared instance that the tray and plate steps look up.
 */
#include "game/kitchen/patty/Dough_Making_Burger.h"

#include "engine/input/input.h"
#include "game/kitchen/patty/Ready_Dough_Plate_Coll.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Dough_Making_Burger::awake() {
    engine::Input::set_multi_touch_enabled(false);
    // A fresh visit counts its plated patties from nothing.
    Ready_Dough_Plate_Coll::count = 0;
    if (!_inst) _inst = this;
}

// Only the registered manager clears the pointer, so a duplicate going away leaves the first in
// place.
void Dough_Making_Burger::on_destroy() {
    if (_inst.get() == this) _inst.reset();
}

void Dough_Making_Burger::describe(engine::ClassBuilder<Dough_Making_Burger>& b) {
    // The setter is empty, so writing next_x changes nothing.
    b.property(
        "next_x",
        [](const Dough_Making_Burger& m) { return station::anchored_x(m.Next_Btn.get()); },
        [](Dough_Making_Burger&, float) {});
}

}  // namespace game
