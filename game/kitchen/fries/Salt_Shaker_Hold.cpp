/*
 * Counts the seconds of shaking until the fries are salted, then clears the shaker away. A press
 * sets held_ and tops up owed_, and update() keeps shaking while either lasts, adding frame time
 * to shaken and making the salt clearer. At Hold_Time it sets salted, which shuts out presses and
 * updates, and done() brings in the box and frees the heap.
 */
#include "game/kitchen/fries/Salt_Shaker_Hold.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sorted_renderer.h"
#include "engine/tween/fluent.h"
#include "game/kitchen/fries/fries_steps.h"
#include "game/kitchen/station_steps.h"

namespace game {

namespace {
constexpr float kUpsideDown = 180;
constexpr float kWobbleDegrees = 14;
constexpr float kWobblePerSecond = 18;  // radians of phase
}  // namespace

void Salt_Shaker_Hold::on_mouse_down() {
    if (salted) return;
    held_ = true;
    // Topped up, not added: with 0.3 seconds still owed, a new press makes it 0.4, not 0.7.
    owed_ = std::max(owed_, Min_Shake);
    if (!shaking_) begin_shaking();
}

void Salt_Shaker_Hold::on_mouse_up() {
    // Letting go does not stop the shake itself; update() does, once owed_ has run out.
    held_ = false;
}

void Salt_Shaker_Hold::begin_shaking() {
    shaking_ = true;
    station::show(Current_Indi.get(), false);
    // The old turn is dropped first, or two tweens would pull the rotation different ways.
    turn_.kill();
    turn_ = engine::tween::local_rotate(transform(), engine::Vec3{0, 0, kUpsideDown}, kTurnTime);
    if (Salt_P) Salt_P->play();
    station::play(Shake_s.get());
}

void Salt_Shaker_Hold::end_shaking() {
    shaking_ = false;
    turn_.kill();
    turn_ = engine::tween::local_rotate(transform(), engine::Vec3{0, 0, 0}, kTurnTime);
    if (Salt_P) Salt_P->stop();
    station::stop(Shake_s.get());
}

void Salt_Shaker_Hold::show_salt() const {
    if (!Salt_Sprinkle) return;
    Salt_Sprinkle->set_active(true);
    // The alpha is the share of salt given: 0.6 of 1.5 seconds is 0.4. A Hold_Time of zero or less
    // gives full alpha and avoids the division.
    if (auto* r = Salt_Sprinkle->get_component<engine::SortedRenderer>())
        r->color.a = Hold_Time > 0 ? std::min(1.0f, shaken / Hold_Time) : 1.0f;
}

void Salt_Shaker_Hold::update() {
    if (!shaking_ || salted) return;
    if (!held_ && owed_ <= 0) {
        end_shaking();
        station::show(Current_Indi.get(), true);  // more salt, please
        return;
    }
    float dt = static_cast<float>(engine::time().delta_time);
    shaken += dt;
    // Owed time runs down during a hold too, so a long press stops as soon as it is released. Taps
    // of 0.4 seconds reach 1.5 on the fourth.
    owed_ = std::max(0.0f, owed_ - dt);
    wobble_ += dt * kWobblePerSecond;
    // Turned over, it rocks from side to side.
    if (!turn_.is_active())
        transform().set_local_euler_angles(
            {0, 0, kUpsideDown + kWobbleDegrees * std::sin(wobble_)});
    show_salt();
    if (shaken >= Hold_Time) {
        salted = true;
        end_shaking();
        start_routine(done());
    }
}

engine::Routine Salt_Shaker_Hold::done() {
    station::cheer("Celebration_s");
    co_await engine::wait(0.4);
    // Back up and out of the way.
    station::set_box(&game_object(), false);
    // The 0.4 second wait has outlasted the 0.15 second turn back, so the shaker leaves upright.
    engine::Vec3 away = transform().position() + engine::Vec3{0, 6, 0};
    engine::tween::move(transform(), away, 0.6f).ease(engine::Ease::InBack);
    if (Fries_Box) {
        Fries_Box->set_active(true);
        engine::tween::move(Fries_Box->transform(), Box_At, 0.7f).ease(engine::Ease::OutBack);
    }
    // Covers both the shaker's 0.6 second exit and the box's 0.7 second arrival before the heap
    // can be picked up.
    co_await engine::wait(0.7);
    station::set_box(Tray_Fries.get(), true);
    station::show(Next_Indi.get(), true);
    station::play(Vo_Next.get());
    game_object().set_active(false);
}

}  // namespace game
