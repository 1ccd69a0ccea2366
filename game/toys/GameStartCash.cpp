/*
 * Tops up the purse, then drops play coins one by one onto shuffled places. start() prepares the
 * places and freezes the shelf before it starts drop(), which sends each coin off, makes it
 * draggable and finally turns the coins' boxes on. The shelf is released here only when the scene
 * has no GamePlayManager. Separately, DisableCollider and EnableCollider switch a listed set of
 * colliders on request.
 */
#include "game/toys/GameStartCash.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/fluent.h"
#include "game/economy/ShopManager.h"
#include "game/interaction/Drag.h"
#include "game/shell/session/saved_keys.h"
#include "game/toys/ShelveManager.h"
#include "game/toys/claw/GamePlayManager.h"

namespace game {

using engine::GameObject;

void GameStartCash::describe(engine::ClassBuilder<GameStartCash>& b) {
    b.method("DisableCollider", &GameStartCash::DisableCollider)
        .method("EnableCollider", &GameStartCash::EnableCollider)
        .property(
            "dropped", [](const GameStartCash& c) { return c.dropped(); },
            [](GameStartCash&, int) {});
}

void GameStartCash::start() {
    engine::PrefStore& prefs = engine::runtime().prefs();
    // Only a purse below five is raised: 3 becomes 5, while 5 or 12 stays as it is. This comes
    // before show_balance() so that the new amount is shown.
    if (prefs.get_int(keys::Coins) <= kLeast - 1) prefs.set_int(keys::Coins, kLeast);
    if (ShopManager* shop = ShopManager::Instance.get()) shop->show_balance();
    // The places are used in a shuffled order over as many as the scene has.
    _RendomPos.resize(_GeneratePos.size());
    // Filled with 0, 1, 2 and so on before shuffling, so each place turns up once per round and no
    // index points past the list.
    for (std::size_t i = 0; i < _RendomPos.size(); ++i)
        _RendomPos[i] = static_cast<int>(i);
    GamePlayManager::Reshuffle(_RendomPos);
    if (ShelveManager* shelf = ShelveManager::Instance.get()) {
        // shelf_ remembers that this scene froze the shelf, so drop() releases that same one
        // later.
        shelf->DisableBtn();
        shelf_ = shelf;
    }
    start_routine(drop());
}

engine::Routine GameStartCash::drop() {
    if (GameObject* snd = engine::runtime().find("DropCoinSnd"))
        if (auto* a = snd->get_component<engine::AudioSource>()) a->play();
    // Fewer places than coins: the places are used again, in the same order.
    for (int i = 0; i < kDropped && _CoinPrefeb && _CoinBar && !_RendomPos.empty(); ++i) {
        // With three places shuffled to 2, 0, 1, the five coins go to 2, 0, 1, 2, 0. The loop
        // condition has already ruled out an empty list, so the remainder never divides by zero.
        const auto slot =
            static_cast<std::size_t>(_RendomPos[static_cast<std::size_t>(i) % _RendomPos.size()]);
        // An empty place costs nothing: the coin is skipped before it is created or paid for.
        if (slot >= _GeneratePos.size() || !_GeneratePos[slot]) continue;
        ++dropped_;
        GameObject* coin = engine::runtime().instantiate(*_CoinPrefeb, transform().parent());
        if (!coin) continue;
        const engine::Vec3 bar = _CoinBar->transform().position();
        coin->transform().set_position({bar.x, bar.y, -1});
        engine::Transform* face = coin->transform().child(0);
        // The box stays off while coins are still being sent out, so they cannot be picked up yet;
        // the pass after the loop turns it on.
        if (face)
            if (auto* box = face->game_object().get_component<engine::BoxCollider>())
                box->set_enabled(false);
        const engine::Vec3 to = _GeneratePos[slot]->transform().position();
        engine::tween::move(*coin, engine::Vec3{to.x, to.y, -1}, 2);
        engine::tween::scale(*coin, engine::Vec3{0.5f, 0.5f, 1}, 0.7f).ease(engine::Ease::Linear);
        if (face)
            engine::tween::local_rotate(*face, {0, 0, 90}, 0.7f)
                .ease(engine::Ease::Linear)
                .loops(-1, engine::LoopType::Yoyo);
        if (ShopManager* shop = ShopManager::Instance.get()) shop->DetectCoinEffect(1);
        // The routine sleeps while the coin lives on in the scene, so it is held by a Ref, which
        // is tested after each wait before the coin is touched.
        engine::Ref<GameObject> kept = coin;
        co_await engine::wait(0.2);
        if (!kept) continue;
        if (engine::Transform* f = kept->transform().child(0)) {
            f->game_object().add_component<Drag>();
            // The tag is what the pass after the loop searches for; a coin without it would keep
            // its box off.
            f->game_object().set_tag("dropCoin");
        }
        // The first coin gets an extra second and then the swaying hint hand. With all places
        // filled, the coins set off at 0, 1.2, 1.4, 1.6 and 1.8 s.
        if (i == 0) {
            co_await engine::wait(1);
            if (engine::Transform* hand = kept ? kept->transform().child(1) : nullptr) {
                hand->game_object().set_active(true);
                const engine::Vec3 at = hand->local_position();
                engine::tween::local_move(*hand, engine::Vec3{at.x + 0.2f, at.y, -1}, 0.5f)
                    .ease(engine::Ease::OutSine)
                    .loops(-1, engine::LoopType::Yoyo);
            }
        }
    }
    for (GameObject* c : engine::runtime().find_all_with_tag("dropCoin"))
        if (auto* box = c->get_component<engine::BoxCollider>()) box->set_enabled(true);
    // A machine gives its shelf back when its gifts have landed; a room without a gift drop
    // gives it back now that the coins have.
    if (!GamePlayManager::Instance && shelf_) shelf_->EnableBtn();
}

void GameStartCash::switch_colliders(bool on) {
    for (const auto& o : _DisableCollider) {
        if (!o) continue;
        // An object with both kinds has only its 2D collider switched; the 3D box is tried when
        // there is no 2D one.
        if (auto* b = o->get_component<engine::BoxCollider2D>())
            b->set_enabled(on);
        else if (auto* b3 = o->get_component<engine::BoxCollider>())
            b3->set_enabled(on);
    }
}

void GameStartCash::DisableCollider() {
    switch_colliders(false);
}

void GameStartCash::EnableCollider() {
    switch_colliders(true);
}

}  // namespace game
