/*
 * Takes a meat piece out of play when it touches the jug and shows its copy there. All pieces
 * share one static count, so whichever piece arrives third runs the steps that ready the lid.
 */
#include "game/kitchen/meat/Meat_Collider.h"

#include "engine/physics/collider2d.h"
#include "game/kitchen/meat/Meat_Mixing_Burger_Main.h"
#include "game/kitchen/station_steps.h"
#include "game/shell/session/GameManager1.h"

namespace game {

void Meat_Collider::on_trigger_enter_2d(engine::Collider2D& other) {
    start_routine(
        into_jug(game_object().compare_tag("meat") && other.game_object().name() == "jug_coll"));
}

engine::Routine Meat_Collider::into_jug(bool match) {
    if (!match) co_return;
    // With the box off, the same piece can't enter again and be counted twice.
    station::set_box(&game_object(), false);
    engine::Vec3 s = transform().local_scale();
    // Shrinking hides the piece but leaves its object active; the third piece still has two
    // seconds of this routine to run.
    transform().set_local_scale({0, 0, s.z});
    station::show(Active_Meat.get(), true);
    ++meat_count;
    station::play(Drag_s.get());
    if (meat_count == 1) {
        station::cheer("Celebration_New_S", 2);
    } else if (meat_count == 2) {
        station::cheer("Celebration_New_S", 0);
    } else if (meat_count == 3) {
        station::show(Meat_Indi.get(), false);
        station::cheer("superb_part");
        station::cheer("Task_Cmp_S");
        co_await engine::wait(1);
        Meat_Mixing_Burger_Main* main = Meat_Mixing_Burger_Main::_inst.get();
        if (main) station::play(main->Vo_Put_on_cap.get());
        co_await engine::wait(1);
        // Looked up again because the manager may have gone during the wait.
        main = Meat_Mixing_Burger_Main::_inst.get();
        if (!main) co_return;
        station::show(main->cap_open_indi.get(), true);
        engine::GameObject* lid = GameManager1::Instance()._G_Machine == 1
                                      ? main->Btn_Machine_Cap_Open.get()
                                      : main->Cap_Open.get();
        station::set_box(lid, true);
        station::enable_button(lid, true);
    }
}

}  // namespace game
