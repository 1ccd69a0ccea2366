/*
 * Runs the route's coins, parked cars, boulders, falling stones and crates. Trigger handlers look
 * at the other object's tag, and several collision handlers compare the speed of the hit with a
 * limit. Effects that take time run in routines or delayed calls, with flags or a disabled box
 * holding off repeats. The falling stones take two parts: Stone_enter turns a flag on and off in
 * the shared Stone_Controller, whose own routine drops them.
 */
#include "game/drive/route_hazards.h"

#include <cmath>

#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/services.h"
#include "game/economy/Coin_Update.h"
#include "game/economy/coin_balance.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/session/show.h"

namespace game {

namespace {

void play(const engine::Ref<engine::AudioSource>& a) {
    if (a) a->play();
}

// Gives null when there is no prefab or no copy comes of it, so a caller that uses the copy tests
// it first. The copy is placed before it is switched on.
engine::GameObject* copy_at(const engine::Prefab& p, engine::Vec3 at, engine::Quat turn) {
    if (!p) return nullptr;
    engine::GameObject* o = engine::runtime().instantiate(p);
    if (!o) return nullptr;
    o->transform().set_position(at);
    o->transform().set_rotation(turn);
    o->set_active(true);
    return o;
}

float impact(const engine::Collision2D& c) {
    return c.relative_velocity.length();
}

}  // namespace

bool is_vehicle_trigger(const engine::Collider2D& other) {
    return other.game_object().compare_tag(kVehicleTrigger);
}

// ---------------------------------------------------------------- coins

void CoinAdd_Controller::on_trigger_enter_2d(engine::Collider2D& other) {
    // Only the vehicle's coin trigger collects, and a coin pays once however many of the
    // vehicle's colliders reach it in the same step.
    if (collected_ || !is_vehicle_trigger(other)) return;
    collected_ = true;
    // An OnStart coin skips the sound and the pay but still vanishes and adds one to the run's
    // count.
    if (!OnStart) {
        play(coinPlayAudio);
        int balance = coins::change(keys::TotalCoin, score);
        if (coinText) coinText->text = std::to_string(balance);
        show(extraCoin, false);
    }
    game_object().set_active(false);
    ++Coin_Update::this_game_coins;
}

// ---------------------------------------------------------------- parked car

void CarSmash_Controller::show_car(std::size_t which, bool on) {
    if (which < Car.size()) show(Car[which], on);
}

void CarSmash_Controller::on_trigger_enter_2d(engine::Collider2D& other) {
    if (!IsSmokeCheck || !is_vehicle_trigger(other)) return;
    // Box and flag both stay off until Restore, so the smash runs once however many colliders
    // pass.
    if (auto* box = game_object().get_component<engine::BoxCollider2D>()) box->set_enabled(false);
    IsSmokeCheck = false;
    show_car(0, false);
    show_car(1, true);
    engine::Services::vibration().vibrate(kShake);
    if (Smoke) Smoke->play();
    play(CrackSound);
    // Called by name after 3 s, so the string must match the method registered in describe.
    invoke("Restore", kRestoreAfter);
}

void CarSmash_Controller::Restore() {
    show_car(1, false);
    show_car(0, true);
    if (auto* box = game_object().get_component<engine::BoxCollider2D>()) box->set_enabled(true);
    IsSmokeCheck = true;
    show(CarFinish, false);
}

// ---------------------------------------------------------------- blocks and boulders

void release_rolling(engine::Component& self, const engine::Ref<engine::GameObject>& rolling) {
    show(rolling, true);
    engine::destroy(&self.game_object(), 2);
}

void Block_Controller::on_collision_enter_2d(const engine::Collision2D& c) {
    if (impact(c) > kHitSpeed) release_rolling(*this, rolling);
}

void Rolling_Active::on_trigger_enter_2d(engine::Collider2D& other) {
    if (is_vehicle_trigger(other)) release_rolling(*this, rolling);
}

void Rolling_Controller::start() {
    // Taken before the routine starts, or the first tick would measure the distance from 0.
    last_x_ = transform().position().x;
    start_routine(dust());
}

engine::Routine Rolling_Controller::dust() {
    for (;;) {
        co_await engine::wait(kDustTick);
        float x = transform().position().x;
        last_change_ = std::fabs(x - last_x_);
        last_x_ = x;
        if (rollingHit) {
            // Only sideways movement counts. 0.4 units in a tick gives a rate of 20 and a speed of
            // 1.2; 0.2 gives 10, and the speed holds at 1 rather than 0.6.
            rollingHit->emission.rate_over_time = 50 * last_change_;
            rollingHit->main.simulation_speed = std::max(3 * last_change_, 1.0f);
        }
    }
}

void Rolling_Controller::on_collision_enter_2d(const engine::Collision2D& c) {
    if (impact(c) <= kBlastSpeed) return;
    if (engine::GameObject* blast =
            copy_at(RolingBlast, transform().position(), transform().rotation()))
        if (auto* a = blast->get_component<engine::AudioSource>()) a->play();
    engine::destroy(&game_object());
}

// ---------------------------------------------------------------- falling stones

void Stone_enter::on_trigger_enter_2d(engine::Collider2D& other) {
    if (!is_vehicle_trigger(other)) return;
    // Not switched on again here, so each trigger starts the stones once.
    if (auto* box = game_object().get_component<engine::BoxCollider2D>()) box->set_enabled(false);
    if (!Stone_Controller::instance) return;  // a route without falling stones
    Stone_Controller::instance->IsStone = true;
    start_routine(stop_later());
}

engine::Routine Stone_enter::stop_later() {
    co_await engine::wait(kFallFor);
    if (Stone_Controller::instance) Stone_Controller::instance->IsStone = false;
}

void Stone_Controller::start() {
    instance = this;
    start_routine(drop());
}

engine::Routine Stone_Controller::drop() {
    for (;;) {
        co_await engine::wait(kEvery);
        // The clock runs all the time, so the first stone can take up to a second after IsStone
        // turns true. An empty list is passed over before the random pick.
        if (!IsStone || Stones.empty() || !Point) continue;
        const engine::Prefab& pick = Stones[static_cast<std::size_t>(
            engine::random().range(0, static_cast<int>(Stones.size())))];
        engine::Vec3 p = Point->transform().position();
        if (copy_at(pick, {p.x, p.y, Point->transform().local_position().z}, engine::Quat{}))
            ++dropped_;
    }
}

void Stone_Handler::start() {
    if (auto* rb = game_object().get_component<engine::Rigidbody2D>()) rb->set_rotation(45);
    transform().set_euler_angles({0, 0, 45});
}

void Stone_Handler::update() {
    if (!isrigidTrue) return;
    engine::Vec3 e = transform().euler_angles();
    // Two degrees per update, not per second: 60 updates turn it 120 degrees.
    transform().set_euler_angles({e.x, e.y, e.z + 2});
}

void Stone_Handler::on_collision_enter_2d(const engine::Collision2D&) {
    if (!isrigidTrue) return;
    if (auto* a = game_object().get_component<engine::AudioSource>()) a->play();
    // Ends the spin in update and makes later hits return early, so the sound plays on the first
    // landing alone.
    isrigidTrue = false;
    transform().set_euler_angles({0, 0, Zvalue});
    engine::destroy(this, 1.5);
}

// ---------------------------------------------------------------- crates

int BoxCollissio::knock(float speed) {
    // Both limits are exclusive: 10 does nothing, 10.5 or 15 scratches, 16 bursts.
    if (speed > kBurst) return 2;
    if (speed > kScratch) return 1;
    return 0;
}

void BoxCollissio::on_collision_enter_2d(const engine::Collision2D& c) {
    switch (knock(impact(c))) {
        case 1:
            if (auto* r = game_object().get_component<engine::SpriteRenderer>();
                r && !ScratchSprite.empty())
                r->sprite = ScratchSprite;
            if (IsCrackSound) play(Crack);
            IsCrackSound = false;
            break;
        case 2:
            // burst sets the flag as it begins and nothing here clears it, so hard knocks during
            // its wait start no second burst.
            if (!bursting_) start_routine(burst());
            break;
        default:
            break;
    }
}

engine::Routine BoxCollissio::burst() {
    bursting_ = true;
    copy_at(explossionParticles, transform().position(), engine::Quat::euler({-90, 0, 0}));
    auto* sprite = game_object().get_component<engine::SpriteRenderer>();
    auto* box = game_object().get_component<engine::BoxCollider2D>();
    // The crate is hidden but stays active through the wait, which leaves time for the sound.
    // Sprite and box are restored just before it is deactivated, so a later activation finds it
    // whole.
    if (sprite) sprite->set_enabled(false);
    if (box) box->set_enabled(false);
    if (IsBlastSound) play(BoxBlast);
    IsBlastSound = false;
    co_await engine::wait(1);
    if (sprite) sprite->set_enabled(true);
    if (box) box->set_enabled(true);
    game_object().set_active(false);
}

// ---------------------------------------------------------------- the sink

void Rank_Count::on_trigger_enter_2d(engine::Collider2D& other) {
    // The vehicle's own trigger bears the first of these tags, so it is switched off too and no
    // longer collects coins.
    const engine::GameObject& o = other.game_object();
    if (o.compare_tag("CoinTrigger") || o.compare_tag("CoinTrigger1") ||
        o.compare_tag("CoinTrigger2"))
        other.game_object().set_active(false);
}

}  // namespace game
