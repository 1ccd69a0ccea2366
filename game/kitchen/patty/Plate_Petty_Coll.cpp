/*
 * Plates a fried patty and decides whether the station goes round again. After the first and
 * second patties the oil bottle and pan zone come back, which lets the next pour start; after the
 * third the count returns to zero and the closing cheers play.
 */
#include "game/kitchen/patty/Plate_Petty_Coll.h"

#include "engine/core/log.h"
#include "engine/tween/fluent.h"
#include "game/kitchen/patty/Petty_Fry_Burger_Main.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Plate_Petty_Coll::on_trigger_enter_2d(engine::Collider2D& other) {
    start_routine(plate(station::dropped_on(*this, _Game_Object, other, _Col_Game_Object)));
}

engine::Routine Plate_Petty_Coll::plate(bool on_plate) {
    if (!on_plate) {
        co_await engine::wait(0.1);
        co_return;
    }
    engine::Vec3 s = transform().local_scale();
    transform().set_local_scale({0, 0, s.z});
    station::set_box(&game_object(), false);
    station::show(Current_Indi.get(), false);
    if (Active_Petty_In_Plate) {
        Active_Petty_In_Plate->set_active(true);
        station::hop(Active_Petty_In_Plate->transform(), 1, 1);
    }
    station::play(Drag_s.get());
    // Next comes in with every plated patty, so the child may leave before all three are fried.
    Petty_Fry_Burger_Main* m = Petty_Fry_Burger_Main::_inst.get();
    if (m) station::slide_in(m->Next_Btn.get(), 0.5f);
    station::cheer("Task_Cmp_S");
    station::cheer("P_Star_1");

    co_await engine::wait(2.0);
    // Counted only after the two-second wait, so the bottle comes back no sooner than that.
    ++count;
    SNACK_TRACE("patties plated: " << count);
    if (count == 1 || count == 2) {
        // More to fry: the bottle hops back for the next pour.
        if (Oil_Bottle)
            engine::tween::scale(Oil_Bottle->transform(), engine::Vec3{0.9f, 0.9f, 0}, 0.01f);
        co_await engine::wait(0.15);
        if (Oil_Bottle) station::hop(Oil_Bottle->transform(), 0.5f, 0.5f);
        co_await engine::wait(0.15);
        // The box is switched on last, once the bottle is visible again.
        station::set_box(Oil_Bottle.get(), true);
        station::show(Oil_Bottle_Indi.get(), true);
        station::show(Stove_Coll.get(), true);
        m = Petty_Fry_Burger_Main::_inst.get();
        if (m) station::play(m->Vo_Add_Oil.get());
        SNACK_TRACE("oil bottle back for the next patty");
    } else if (count == 3) {
        m = Petty_Fry_Burger_Main::_inst.get();
        if (m) station::slide_in(m->Next_Btn.get(), 1.5f);
        // With the count back at 0, another patty would be counted as the first.
        count = 0;
        station::cheer("New_P_Confetty");
        station::cheer("Task_Cmp_S");
    }
}

}  // namespace game
