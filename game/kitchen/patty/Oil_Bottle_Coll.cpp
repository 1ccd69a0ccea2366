/*
 * Runs one pour of oil, from the drop over the pan to the release of the next raw patty. The
 * bottle is hidden and its box switched off, so it can't pour again until the plating step brings
 * it back. The static count picks which patty is released.
 */
#include "game/kitchen/patty/Oil_Bottle_Coll.h"

#include "engine/fx/animator.h"
#include "engine/tween/fluent.h"
#include "game/kitchen/patty/Petty_Fry_Burger_Main.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Oil_Bottle_Coll::on_trigger_enter_2d(engine::Collider2D& other) {
    start_routine(pour(station::dropped_on(*this, _Game_Object, other, _Col_Game_Object)));
}

engine::Routine Oil_Bottle_Coll::pour(bool on_pan) {
    if (on_pan) {
        station::show(Current_Indication.get(), false);
        station::set_box(&game_object(), false);
        transform().set_local_scale({0, 0, 0});
        if (Active_Anim) {
            Active_Anim->set_active(true);
            if (auto* a = Active_Anim->get_component<engine::Animator>()) {
                a->set_enabled(true);
                a->restart();
            }
        }
        station::cheer("Celebration_s");

        co_await engine::wait(0.4);
        station::play(Oil_Filling_s.get());
        co_await engine::wait(0.3);
        if (Active_Item) {
            Active_Item->set_active(true);
            engine::tween::scale(Active_Item->transform(), engine::Vec3{1, 1, 0}, 2);
        }
        station::cheer("P_End");

        // The pouring sound has run 0.3 + 2.8 = 3.1 seconds when it is stopped.
        co_await engine::wait(2.8);
        station::stop(Oil_Filling_s.get());
        station::show(Next_Indication.get(), true);
        ++count;
        if (Petty_Fry_Burger_Main* m = Petty_Fry_Burger_Main::_inst.get())
            station::play(m->Vo_Put_Petty_Frying.get());
        // The count is already raised, so the first pour frees index 0 and the third index 2; a
        // shorter list simply frees none. This must come before the reset below, or the index
        // would be -1.
        if (count <= 3 && static_cast<std::size_t>(count) <= Trey_Petty.size())
            station::set_box(Trey_Petty[static_cast<std::size_t>(count - 1)].get(), true);
        if (count == 3) {
            count = 0;
            station::cheer("Task_Cmp_S");
        }
    }
    co_await engine::wait(0.1);
}

}  // namespace game
