/*
 * Empties the fried basket onto the tray in one timed routine. The trigger accepts a single drop,
 * freezes the basket and hands it to tip_out(), which tips, shakes, swaps the basket's fries for
 * the heap, sends the basket back and brings the salt shaker. From drop to the next prompt takes
 * 0.25 + 0.6 + 0.6 = 1.45 seconds.
 */
#include "game/kitchen/fries/Fries_Tray_Coll.h"

#include "engine/physics/collider2d.h"
#include "engine/tween/fluent.h"
#include "game/kitchen/fries/fries_steps.h"
#include "game/kitchen/station_steps.h"

namespace game {

namespace {
const engine::Vec3 kOverTray{0.3f, 1.3f, 0};  // where the basket tips, from the tray zone
}

void Fries_Tray_Coll::on_trigger_enter_2d(engine::Collider2D& other) {
    if (emptied || !station::dropped_on(*this, _Game_Object, other, _Col_Game_Object)) return;
    emptied = true;
    fries::freeze(&other.game_object());
    station::set_box(&game_object(), false);
    start_routine(tip_out(&other.game_object()));
}

engine::Routine Fries_Tray_Coll::tip_out(engine::Ref<engine::GameObject> basket) {
    station::show(Current_Indi.get(), false);
    engine::Transform& t = basket->transform();
    engine::tween::move(t, transform().position() + kOverTray, kTipTime);
    engine::tween::local_rotate(t, engine::Vec3{0, 0, -35}, kTipTime);
    co_await engine::wait(kTipTime);
    // The basket may be destroyed during a wait, so the reference is tested again after each of
    // the first two.
    if (!basket) co_return;

    station::play(Shake_s.get());
    engine::tween::shake_position(basket->transform(), kShakeTime, {0.25f, 0.12f, 0});
    station::show(Basket_Fries.get(), false);
    if (Tray_Fries) {
        // Read before pop_in(), which sets the width and height to zero.
        engine::Vec3 size = Tray_Fries->transform().local_scale();
        fries::pop_in(Tray_Fries.get(), size, 0.35f);
        station::set_box(Tray_Fries.get(), false);  // salted first
    }
    station::cheer("Celebration_s");
    co_await engine::wait(kShakeTime);
    if (!basket) co_return;

    engine::tween::move(basket->transform(), Basket_Rest, 0.5f);
    engine::tween::local_rotate(basket->transform(), engine::Vec3{0, 0, 0}, 0.5f);
    if (Salt_Shaker) {
        Salt_Shaker->set_active(true);
        engine::tween::move(Salt_Shaker->transform(), Salt_At, 0.6f).ease(engine::Ease::OutBack);
    }
    // As long as the shaker's move, so its box goes on only once it has arrived.
    co_await engine::wait(0.6);
    station::set_box(Salt_Shaker.get(), true);
    station::show(Next_Indi.get(), true);
    station::play(Vo_Next.get());
}

}  // namespace game
