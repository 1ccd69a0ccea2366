/*
 * Fries one raw patty. A drop in the pan swaps the carried patty for the one lying there, closes
 * the pan zone and starts the smoke, sound and progress bar; 4.5 seconds later the spatula and the
 * pan's patty become usable. A drop anywhere else changes nothing.
 */
#include "game/kitchen/patty/Petty_Coll.h"

#include "engine/fx/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/fluent.h"
#include "game/interaction/Petty_Fry_Burger_Drag.h"
#include "game/kitchen/patty/Petty_Fry_Burger_Main.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Petty_Coll::set_order(int order) {
    if (auto* s = game_object().get_component<engine::SpriteRenderer>()) s->sorting_order = order;
}

// Raises the patty to order 31 while it is held; release puts gameobj_order back.
void Petty_Coll::on_mouse_down() {
    set_order(31);
}

void Petty_Coll::on_mouse_up() {
    set_order(gameobj_order);
}

void Petty_Coll::on_trigger_enter_2d(engine::Collider2D& other) {
    start_routine(fry(station::dropped_on(*this, _Game_Object, other, _Col_Game_Object)));
}

engine::Routine Petty_Coll::fry(bool in_pan) {
    if (!in_pan) {
        co_await engine::wait(0.1);
        co_return;
    }
    // Only x and y go to zero; z keeps its value.
    engine::Vec3 s = transform().local_scale();
    transform().set_local_scale({0, 0, s.z});
    station::set_box(&game_object(), false);
    if (Active_Meat_Simple_Petty) {
        Active_Meat_Simple_Petty->set_active(true);
        engine::Transform& t = Active_Meat_Simple_Petty->transform();
        // The target is the patty's own position, so it hops on the spot.
        engine::tween::local_jump(t, t.local_position(), 1, 1, 1);
    }
    station::show(Stove_Coll.get(), false);  // one patty in the pan at a time
    station::play(Drag_s.get());
    station::show(Current_Indi.get(), false);
    station::cheer("Celebration_s");

    co_await engine::wait(1.0);
    station::play(Fry_s.get());
    station::show(Loading_Panel.get(), true);
    if (Loading_Bar_front)
        if (auto* a = Loading_Bar_front->get_component<engine::Animator>()) {
            a->set_enabled(true);
            a->restart();
        }
    if (Smoke_P) Smoke_P->play();
    // The shrink is given 10 against the 4.5-second wait below, so the oil is still going down
    // when the spatula is freed.
    if (Oil_Layer) engine::tween::scale(Oil_Layer->transform(), 0.0f, 10);

    co_await engine::wait(4.5);
    station::show(Spoon_Indi.get(), true);
    if (Spoon_Drag) {
        station::set_box(Spoon_Drag.get(), true);
        // A spatula that already has the drag component from an earlier patty must not get a
        // second one.
        if (!Spoon_Drag->get_component<Petty_Fry_Burger_Drag>())
            Spoon_Drag->add_component<Petty_Fry_Burger_Drag>();
    }
    if (Petty_Fry_Burger_Main* m = Petty_Fry_Burger_Main::_inst.get())
        station::play(m->Vo_Change_The_Petty_Side.get());
    station::show(Loading_Panel.get(), false);
    station::set_box(Active_Meat_Simple_Petty.get(), true);
}

}  // namespace game
