/*
 * Moves a pressed raw patty to the plate, then after a second reopens the tray and frees the next
 * dough ball. The static count, zeroed by the station's manager on waking, tells the third patty
 * from the earlier ones.
 */
#include "game/kitchen/patty/Ready_Dough_Plate_Coll.h"

#include "game/kitchen/patty/Dough_Making_Burger.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Ready_Dough_Plate_Coll::on_trigger_enter_2d(engine::Collider2D& other) {
    start_routine(plate(station::dropped_on(*this, _Game_Object, other, _Col_Game_Object)));
}

engine::Routine Ready_Dough_Plate_Coll::plate(bool on_plate) {
    if (on_plate) {
        transform().set_local_scale({0, 0, 0});
        station::set_box(&game_object(), false);
        if (Active_Meat_In_Plate) {
            Active_Meat_In_Plate->set_active(true);
            station::hop(Active_Meat_In_Plate->transform(), 1, 1);
        }
        station::show(Plate_Indi.get(), false);
        station::play(Drag_s.get());
        station::cheer("Celebration_New_S", 3);

        co_await engine::wait(1.0);
        station::show(Trey_Collider.get(), true);
        // The count is not yet raised here: 0 and 1 mean the first and second patty, while the
        // third brings neither bowl hint nor Next slide.
        if (count == 0 || count == 1) {
            station::show(Bowl_Indi.get(), true);
            if (Dough_Making_Burger* m = Dough_Making_Burger::_inst.get())
                station::slide_in(m->Next_Btn.get(), 1.5f);
        }
        station::set_box(Next_Bowl_Dough.get(), true);
        // On the third patty the count goes from 2 to 3, the cheers play and it starts over.
        if (++count == 3) {
            station::cheer("P_Winning_Star");
            station::cheer("Task_Cmp_S");
            count = 0;
        }
    }
    co_await engine::wait(0.1);
}

}  // namespace game
