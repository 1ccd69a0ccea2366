/*
 * Turns a dough ball dropped on the tray into a raw patty. The trigger passes the drop test's
 * result to a routine, which hides the ball, shows the patty, closes the tray zone, and after two
 * one-second waits lets the patty be pressed.
 */
#include "game/kitchen/patty/Dough_Making_Trey_Coll.h"

#include "engine/physics/collider2d.h"
#include "game/kitchen/patty/Dough_Making_Burger.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Dough_Making_Trey_Coll::on_trigger_enter_2d(engine::Collider2D& other) {
    start_routine(land(station::dropped_on(*this, _Game_Object, other, _Col_Game_Object)));
}

engine::Routine Dough_Making_Trey_Coll::land(bool on_tray) {
    if (on_tray) {
        engine::GameObject& ball = game_object();
        // The ball is shrunk to nothing but stays active, since this routine still has its waits
        // to run.
        ball.transform().set_local_scale({0, 0, 0});
        if (auto* box = ball.get_component<engine::BoxCollider2D>()) {
            box->set_enabled(false);
            box->set_size({0, 0});
        }
        station::set_sprite(&ball, false);

        station::show(Active_Meat.get(), true);
        station::show(Bowl_Indi.get(), false);
        station::show(Trey_Collider.get(), false);  // one patty on the tray at a time
        station::play(Drag_s.get());
        station::cheer("Celebration_s");

        co_await engine::wait(1.0);
        Dough_Making_Burger* m = Dough_Making_Burger::_inst.get();
        if (m) station::play(m->Vo_Click_On_Petty.get());
        co_await engine::wait(1.0);
        // Fetched again because the manager may have gone during the wait, which clears _inst.
        m = Dough_Making_Burger::_inst.get();
        if (m) station::show(m->Petty_Btn_Indi.get(), true);
        station::set_box(Active_Meat.get(), true);
    }
    co_await engine::wait(0.1);
}

}  // namespace game
