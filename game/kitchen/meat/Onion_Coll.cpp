/*
 * Runs the onion pour as one timed routine, started by the first contact in which both object
 * names match the configured ones. The portions move over at half-second steps, the bowl leaves,
 * and then the next item's box, its hint and the mixing bar come on.
 */
#include "game/kitchen/meat/Onion_Coll.h"

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/fluent.h"
#include "game/interaction/Bottle_Drag_Burger.h"
#include "game/kitchen/meat/Meat_Mixing_Spoon_Main.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Onion_Coll::on_trigger_enter_2d(engine::Collider2D& other) {
    if (poured_ || game_object().name() != _Game_Object ||
        other.game_object().name() != _Col_Game_Object)
        return;
    // Set before the routine starts, so repeated contacts can't begin a second pour.
    poured_ = true;
    start_routine(pour());
}

// Portion i leaves the onion bowl and shows as two heaps in the mixing bowl.
void Onion_Coll::portion(std::size_t i) {
    // Portion 2 shows heaps 4 and 5, the last of the six, so i must stay below 3.
    station::set_sprite(Onion_in_Bowl[i].get(), false);
    station::show(Onion_in_Bowl_Main[2 * i].get(), true);
    station::show(Onion_in_Bowl_Main[2 * i + 1].get(), true);
}

engine::Routine Onion_Coll::pour() {
    SNACK_TRACE("Onion_Coll: the onion goes in");
    station::show(Current_Indication.get(), false);
    station::set_box(&game_object(), false);
    // Without its drag script the bowl no longer follows the finger and can hold the pouring pose
    // set next.
    engine::destroy(game_object().get_component<Bottle_Drag_Burger>());
    transform().set_local_position({1.27f, 1.82f, 1});
    transform().set_euler_angles({0, 0, 90});
    if (Onion_P2) Onion_P2->play();
    station::cheer("Celebration_s");
    co_await engine::wait(0.5f);
    portion(0);
    co_await engine::wait(0.5f);
    portion(1);
    co_await engine::wait(0.5f);
    station::cheer("Task_Cmp_S");
    portion(2);
    if (Onion_P2) Onion_P2->stop();
    co_await engine::wait(0.7f);
    station::cheer("superb_part");
    engine::tween::local_move(transform(), {10, 0, 0}, 1).ease(engine::Ease::OutBounce);
    // This wait outlasts the one-second slide, so the next item wakes after the bowl has gone.
    co_await engine::wait(1.3f);
    station::set_box(Next_item_BoxCollider.get(), true);
    station::show(Next_Indication.get(), true);
    if (Meat_Mixing_Spoon_Main* main = Meat_Mixing_Spoon_Main::_inst.get()) {
        station::show(main->Loading_Panel.get(), true);
        station::play(main->Add_Ingrediants.get());
    }
}

}  // namespace game
