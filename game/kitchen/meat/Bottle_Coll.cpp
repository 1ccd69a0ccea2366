/*
 * Plays a bottle's pour as a timed routine once it touches its matching zone, then hands over to
 * the next item. Bottles share one count, which decides whether the salt or the onion step
 * follows.
 */
#include "game/kitchen/meat/Bottle_Coll.h"

#include "engine/physics/collider2d.h"
#include "game/kitchen/meat/Meat_Mixing_Spoon_Main.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Bottle_Coll::on_mouse_down() {
    station::set_sprite(indication_image.get(), false);
}

void Bottle_Coll::on_mouse_up() {
    station::set_sprite(indication_image.get(), true);
}

void Bottle_Coll::on_trigger_enter_2d(engine::Collider2D& other) {
    // The names are compared before the routine starts; a mismatch only waits 0.1 seconds and
    // changes nothing.
    start_routine(pour(game_object().name() == _Game_Object &&
                       other.game_object().name() == _Col_Game_Object));
}

engine::Routine Bottle_Coll::pour(bool match) {
    if (match) {
        station::show(Current_Indication.get(), false);
        station::set_box(&game_object(), false);
        transform().set_local_scale({0, 0, 0});
        station::show(Active_Anim.get(), true);
        station::show(Active_Item.get(), true);
        station::cheer("Celebration_s");
        co_await engine::wait(0.5f);
        station::show(Sound_S.get(), true);
        co_await engine::wait(1.5f);
        station::show(Sound_S.get(), false);
        co_await engine::wait(0.5f);
        station::set_box(Next_item_BoxCollider.get(), true);
        station::show(Next_Indication.get(), true);
        // Reached 0.5 + 1.5 + 0.5 = 2.5 seconds into the pour, so a pour that ends earlier is not
        // counted.
        ++count;
        Meat_Mixing_Spoon_Main* main = Meat_Mixing_Spoon_Main::_inst.get();
        if (count == 1) {
            if (main) station::play(main->Add_Salt.get());
        } else if (count == 2) {
            if (main && main->Onion_Bowl) main->Onion_Bowl->transform().set_local_position({});
            if (main) station::play(main->Add_Onion.get());
            // Back to 0, so the next bottle counts as a first one again.
            count = 0;
            // The bowl's zone goes under the bowl, where the onion will be tipped.
            if (Bowl_coll && bowl) {
                Bowl_coll->transform().set_parent(&bowl->transform());
                // Scale and position are reset after the new parent is set, because both are
                // relative to it; the zone then sits at the bowl's origin.
                Bowl_coll->transform().set_local_scale({1, 1, 1});
                Bowl_coll->transform().set_local_position({});
            }
            station::cheer("Task_Cmp_S");
            station::cheer("superb_part");
        }
    }
    co_await engine::wait(0.1f);
}

}  // namespace game
