/*
 * Plays the turning and second frying of a patty as one coroutine, started on each trigger contact
 * and left early unless both names match. The patty's own box goes off near the start, the spatula
 * is led through the turn, and a panel stays up for the frying time. Tweens started before a wait
 * play during it, so a changed duration has to be checked against the wait that follows.
 */
#include "game/kitchen/patty/Spoon_Petty_Coll.h"

#include "engine/core/log.h"
#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/fluent.h"
#include "game/interaction/Petty_Fry_Burger_Drag.h"
#include "game/kitchen/patty/Petty_Fry_Burger_Main.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Spoon_Petty_Coll::on_trigger_enter_2d(engine::Collider2D& other) {
    // The name is passed by value because the routine reads it after a wait, when the collider
    // reference may no longer be valid.
    start_routine(flip(other.name()));
}

engine::Routine Spoon_Petty_Coll::flip(std::string other_name) {
    co_await engine::wait(0.1);
    if (name() != _Game_Object || other_name != _Col_Game_Object) co_return;

    station::show(Spoon_Indi.get(), false);
    engine::GameObject* spoon = Spoon_Drag.get();
    if (spoon) {
        station::set_box(spoon, false);
        // The spatula is steered by the flip now, not by the finger.
        if (auto* d = spoon->get_component<Petty_Fry_Burger_Drag>()) engine::destroy(d);
        engine::tween::local_move(spoon->transform(), engine::Vec3{-0.9f, 0.3f, 0}, 0.1f);
        spoon->transform().set_local_scale({1, 1, 1});
        if (auto* s = spoon->get_component<engine::SpriteRenderer>()) s->sorting_order = 21;
    }
    // With the box off, later contacts with this patty do not begin another flip.
    station::set_box(&game_object(), false);
    station::cheer("Celebration_s");

    co_await engine::wait(0.3);
    // The reference is read again after each wait, since the spatula may have been destroyed in
    // the meantime.
    spoon = Spoon_Drag.get();
    if (spoon) engine::tween::local_rotate(spoon->transform(), engine::Vec3{1, 1, 3}, 0.3f);
    station::play(Bounce_s.get());
    // The raw side shrinks to y 0 while the fried side grows to 0.77 over the same 0.3 s, so the
    // two read as one patty turning.
    if (Simple_Petty)
        engine::tween::scale(Simple_Petty->transform(), engine::Vec3{0.35f, 0, 0}, 0.3f);
    if (Ready_Petty)
        engine::tween::scale(Ready_Petty->transform(), engine::Vec3{0.72f, 0.77f, 0}, 0.3f);
    station::show(Loading_Panel.get(), true);
    if (Loading_Bar_Front)
        if (auto* a = Loading_Bar_Front->get_component<engine::Animator>()) a->set_enabled(true);
    if (Smoke_P) Smoke_P->play();

    co_await engine::wait(0.3);
    spoon = Spoon_Drag.get();
    if (spoon) engine::tween::local_rotate(spoon->transform(), engine::Vec3{1, 1, 0}, 0.3f);

    co_await engine::wait(1.0);
    spoon = Spoon_Drag.get();
    if (spoon) {
        engine::tween::local_move(spoon->transform(), engine::Vec3{-4.88f, -0.73f, 0}, 0.5f);
        engine::tween::scale(spoon->transform(), engine::Vec3{0.7f, 0.7f, 1}, 0.5f);
        if (auto* s = spoon->get_component<engine::SpriteRenderer>()) s->sorting_order = 30;
    }

    // The panel has been up for 1.3 s by now, so this wait brings the frying to 4.8 s.
    co_await engine::wait(3.5);
    station::stop(Fry_s.get());
    station::show(Loading_Panel.get(), false);
    station::show(Plate_Indi.get(), true);
    if (Petty_Fry_Burger_Main* m = Petty_Fry_Burger_Main::_inst.get())
        station::play(m->Vo_Putt_Petty_in_Plate.get());
    station::set_box(Ready_Petty.get(), true);
}

}  // namespace game
