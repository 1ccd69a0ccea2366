/*
 * Sends out bubbles in timed waves and handles the ways a bubble ends. on_enable sets up a
 * repeating StarBubbling call and a later StopInvoking; each call starts a routine that spawns one
 * wave, bubble by bubble. BubbleBtn borrows its kiss sprite through BubbleEffect::Instance, while
 * BubbleClick takes its colour from BubbleLoad::instance and adds to that manager's count. Either
 * instance may be absent, so each use checks it first.
 */
#include "game/play/BubbleEffect.h"

#include "engine/audio/audio_source.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/fluent.h"
#include "game/economy/CoinHandler.h"
#include "game/economy/coin_events.h"
#include "game/play/BubbleLoad.h"

namespace game {

namespace {

// Gives null for an unset template or a failed copy, so callers must test the result before using
// it.
engine::GameObject* copy_at(const engine::Prefab& p, engine::Vec3 at, engine::Quat turn) {
    if (!p) return nullptr;
    engine::GameObject* o = engine::runtime().instantiate(p);
    if (!o) return nullptr;
    o->transform().set_position(at);
    o->transform().set_rotation(turn);
    o->set_active(true);
    return o;
}

}  // namespace

// ---------------------------------------------------------------- the spawner

void BubbleEffect::on_enable() {
    if (begun_) return;
    // Stays set for good: switching the spawner off and on again starts no second run of waves.
    begun_ = true;
    Instance = this;
    StartInvoking();
    // Waves come at 0.2, 3.2, 6.2, 9.2 and 12.2 s; the sixth, due at 15.2 s, is cancelled at 15.
    invoke("StopInvoking", kWavesFor);
}

// Unlike on_enable, this schedules no stop of its own.
void BubbleEffect::StartBubbleForBathScene() {
    StartInvoking();
}

void BubbleEffect::StartInvoking() {
    invoke_repeating("StarBubbling", kFirstWave, kWaveEvery);
}

void BubbleEffect::StopInvoking() {
    // The string must be the one StartInvoking repeats, or the waves go on.
    cancel_invoke("StarBubbling");
}

void BubbleEffect::StarBubbling() {
    InstantiateBubble();
}

void BubbleEffect::InstantiateBubble() {
    start_routine(instantiate_bubble());
}

// Needs a valid `point`, set spawn points and at least one template; instantiate_bubble checks
// these before its first call.
engine::GameObject* BubbleEffect::spawn(std::size_t point) {
    auto& rnd = engine::random();
    const engine::Prefab& pick =
        _Bubble_Pref[static_cast<std::size_t>(rnd.range(0, static_cast<int>(_Bubble_Pref.size())))];
    engine::GameObject* b = engine::runtime().instantiate(pick, &transform());
    if (!b) return nullptr;
    bool coin = pick.name == kCoinBubble;
    b->set_name(std::string(coin ? kCoinBubble : "Bubble") + "_" +
                std::to_string(coin ? ++coin_bubbles_ : ++plain_bubbles_));
    b->set_active(true);
    float s = rnd.range(0.8f, 1.3f);
    b->transform().set_local_scale({s, s, 0});
    // Spawn points and bubbles hang under the spawner: it stays with the view.
    engine::Vec3 from = _SpawnPoint[point]->transform().local_position();
    float start_y = b->transform().local_position().y;  // the template's height
    b->transform().set_local_position({from.x, start_y, 0});
    std::size_t to = static_cast<std::size_t>(rnd.range(1, static_cast<int>(_SpawnPoint.size())));
    float to_x = _SpawnPoint[to]->transform().local_position().x;
    // The spawn point gives the starting x and the height to drift to; a second random point gives
    // the final x. Both draws may hit the same point, and the bubble then moves without sideways
    // drift.
    engine::tween::local_move(b->transform(), {to_x, from.y, 0}, rnd.range(10.0f, 12.0f))
        .ease(engine::Ease::Linear);
    engine::destroy(b, kLifetime);
    ++made_;
    return b;
}

engine::Routine BubbleEffect::instantiate_bubble() {
    int points = static_cast<int>(_SpawnPoint.size());
    // Point 0 is only ever a target, so a wave needs at least two points to start from.
    if (points < 2 || _Bubble_Pref.empty()) co_return;
    for (const auto& p : _SpawnPoint)
        if (!p) co_return;
    // The upper bound is exclusive. With four points n is 1, 2 or 3, and n = 3 spawns at points 3,
    // 2 and 1, once each, with a random pause after each bubble.
    int n = engine::random().range(1, points);
    for (int i = n; i >= 1; --i) {
        spawn(static_cast<std::size_t>(i));
        co_await engine::wait(engine::random().range(0.01f, 1.0f));
    }
}

// ---------------------------------------------------------------- a bubble's tap

void BubbleBtn::OnClickSimpleBubble() {
    if (!tapped_) start_routine(pop(false));
}

void BubbleBtn::OnClickCoinBubble() {
    if (!tapped_) start_routine(pop(true));
}

engine::Routine BubbleBtn::pop(bool pays) {
    // Set ahead of the first wait, so further taps during the second the bubble lingers start no
    // new pop and pay no second coin.
    tapped_ = true;
    if (auto* r = game_object().get_component<engine::SpriteRenderer>())
        if (BubbleEffect::Instance && !BubbleEffect::Instance->_KissSprt.empty())
            r->sprite = BubbleEffect::Instance->_KissSprt;
    for (engine::Transform* child : transform().children())
        if (auto* r = child->game_object().get_component<engine::SpriteRenderer>())
            r->set_enabled(false);
    if (auto* box = game_object().get_component<engine::Collider2D>()) box->set_enabled(false);
    // Ends the drift, so the kiss stays where the bubble was tapped.
    engine::tween::kill(transform());
    if (auto* a = game_object().get_component<engine::AudioSource>()) a->play();
    co_await engine::wait(0.01);
    if (pays) {
        // With no CoinHandler in place the coin goes through coins::generate instead. The bubble
        // must still exist here, as both take it as the coin's source.
        if (CoinHandler* wallet = CoinHandler::Instance.get())
            wallet->GenerateCoin_Star(transform());
        else
            coins::generate(game_object());
    }
    invoke("DestroyObj", kGoneAfter);
}

void BubbleBtn::DestroyObj() {
    engine::destroy(&game_object());
}

// ---------------------------------------------------------------- other bubbles

void BubbleClick::start() {
    if (BubbleLoad* m = BubbleLoad::instance.get()) {
        auto i = static_cast<std::size_t>(m->ColorCount);
        // The range check keeps a bad ColorCount from reading past the list; the burst then stays
        // white, as it does without a manager.
        if (m->ColorCount >= 0 && i < m->CheckColor.size()) colour_ = m->CheckColor[i];
    }
    // A bubble nobody presses goes after 6 s and is not counted.
    engine::destroy(&game_object(), 6);
}

void BubbleClick::on_mouse_down() {
    if (engine::GameObject* burst = copy_at(hit, transform().position(), transform().rotation()))
        if (auto* ps = burst->get_component<engine::ParticleSystem>())
            ps->main.start_color = colour_;
    // Counted even when there is no burst to show; BubbleLoad compares the total with
    // kEnoughPopped.
    if (BubbleLoad::instance) ++BubbleLoad::instance->BubbleCount;
    engine::destroy(&game_object());
}

void Bubble_Blast::on_trigger_enter_2d(engine::Collider2D& other) {
    if (!other.game_object().compare_tag("CoinTrigger")) return;
    copy_at(hit, transform().position(), transform().rotation());
    game_object().set_active(false);
}

void SoapBubbleEffect::start() {
    // Only the end scale is set here, so the object must begin small for the growth to show.
    engine::tween::scale(transform(), engine::Vec3{1, 1, 1}, 1).ease(engine::Ease::OutBounce);
}

}  // namespace game
