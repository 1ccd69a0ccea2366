/*
 * Runs the bunny-popping scene and picks the scene that follows. start() sets the bar, shuffles
 * the spawn slots and creates the plain balloons; after that each accepted tap starts a pop()
 * routine, which counts the bunny, moves the bar and lets the bunny fall. Two paths reach
 * SceneLoader(): the routine of the fourth pop, once the praise has had its time, and update(),
 * when no pop has come for kQuietSeconds. fourth_ closes the second path during the praise, and
 * leaving_ keeps a load that was accepted from being requested again.
 */
#include "game/toys/loading/LoadingManager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/fluent.h"
#include "game/toys/claw/GamePlayManager.h"

namespace game {

using engine::GameObject;

void LoadingManager::describe(engine::ClassBuilder<LoadingManager>& b) {
    using C = LoadingManager;
    b.method("FillBar", &C::FillBar)
        .method("OnClickBunnyBaloon", &C::OnClickBunnyBaloon)
        .method("SceneLoader", &C::SceneLoader)
        .method("SetSceneNumber", &C::SetSceneNumber)
        .field("_CountBalon", &C::_CountBalon)
        .field("_HowManySpawnBaloon", &C::_HowManySpawnBaloon)
        .property(
            "leaving", [](const C& c) { return c.leaving(); }, [](C&, bool) {})
        .static_field("_SceneNumber", &C::_SceneNumber);
}

std::string LoadingManager::scene_for(int number) {
    switch (number) {
        case 1:
        case 2:
            return "Machine2";
        case 3:
            return "Machine3";
        case 4:
            return "Machine4";
        case 5:
            return "Machine5";
        case 6:
            return "ShopScene";
        case 7:
            return "LoadingScene";
        case 8:
            return "ClawMachineSelection";
        case 9:
            return "MainMenu";
        default:
            return {};
    }
}

void LoadingManager::start() {
    quiet_since_ = engine::time().time;
    popped_.assign(_Bunnies.size(), false);
    FillBar();
    GamePlayManager::Reshuffle(_RandomArray);
    spawn_balloons();
}

void LoadingManager::spawn_balloons() {
    if (!_BaloonPrefeb || _SapwnPosition.empty() || _RandomArray.empty()) return;
    engine::Transform* parent =
        _SapwnPosition.front() ? _SapwnPosition.front()->transform().parent() : nullptr;
    for (int k = 0; k < _HowManySpawnBaloon; ++k) {
        // The modulo reuses slots when more balloons are wanted than the array has entries: with
        // ten entries, k = 10 takes the same slot as k = 0.
        const int slot = _RandomArray[static_cast<std::size_t>(k) % _RandomArray.size()];
        // A slot outside the position list, or one whose position is empty, costs that balloon
        // only; the loop goes on, so fewer than _HowManySpawnBaloon may appear.
        if (slot < 0 || static_cast<std::size_t>(slot) >= _SapwnPosition.size()) continue;
        const Obj& at = _SapwnPosition[static_cast<std::size_t>(slot)];
        if (!at) continue;
        GameObject* b = engine::runtime().instantiate(*_BaloonPrefeb, parent);
        if (b) b->transform().set_position(at->transform().position());
    }
}

// The bar shows how far the child has come: a step at the start and one more for each bunny,
// so it reaches the end marker with the fourth.
void LoadingManager::FillBar() {
    if (!_FillBar || _StartEndPos.size() < 2 || !_StartEndPos[0] || !_StartEndPos[1]) return;
    const float from = _StartEndPos[0]->transform().position().x;
    const float to = _StartEndPos[1]->transform().position().x;
    // With markers at x = -4 and x = 6, no bunny gives 1/5 of the way, x = -2, and two bunnies
    // give 3/5, x = 2. The min keeps a fifth pop from pushing the bar past its end marker.
    const int steps = std::min(_CountBalon, kBunniesToGo) + 1;
    const float x = from + (to - from) * static_cast<float>(steps) / (kBunniesToGo + 1);
    // A slide from an earlier pop may still be running; it has to end first, or two tweens would
    // pull the bar towards different places.
    engine::tween::kill(*_FillBar);
    engine::tween::move_x(*_FillBar, x, 2).ease(engine::Ease::Linear);
}

void LoadingManager::OnClickBunnyBaloon(int index) {
    // index counts from one. An index of 0 wraps to a huge i here, but the test of index < 1
    // refuses it before i is used.
    const auto i = static_cast<std::size_t>(index - 1);
    if (index < 1 || i >= _Bunnies.size() || !_Bunnies[i]) {
        SNACK_TRACE(name() << ": no bunny balloon " << index);
        return;
    }
    if (popped_.size() != _Bunnies.size()) popped_.assign(_Bunnies.size(), false);
    if (popped_[i]) return;  // a balloon pops once
    popped_[i] = true;
    start_routine(pop(index));
}

// Hides the balloon and stops the swing at once, then waits a moment before it counts the bunny
// and drops it. The index must have been checked already, as OnClickBunnyBaloon() does, because
// the bunny is used here without a test.
engine::Routine LoadingManager::pop(int index) {
    Obj bunny = _Bunnies[static_cast<std::size_t>(index - 1)];
    if (GameObject* hand = engine::find("Hand")) hand->set_active(false);
    engine::Transform& t = bunny->transform();
    if (engine::Transform* picture = t.child(0) ? t.child(0)->child(0) : nullptr) {
        GameObject& balloon = picture->game_object();
        if (auto* s = balloon.get_component<engine::SpriteRenderer>()) s->set_enabled(false);
        if (engine::Transform* fx = picture->child(0))
            if (auto* p = fx->game_object().get_component<engine::ParticleSystem>()) p->play();
        // Only the tap box is destroyed; the picture's object has to stay, since the pop effect
        // hangs below it.
        if (auto* box = balloon.get_component<engine::BoxCollider2D>()) engine::destroy(box);
    }
    if (engine::Transform* picture = t.child(1))
        if (auto* a = picture->game_object().get_component<engine::Animator>())
            a->set_enabled(false);
    engine::tween::pause(*bunny);
    if (GameObject* snd = engine::find("PopSnd"))
        if (auto* a = snd->get_component<engine::AudioSource>()) a->play();
    // Each pop restarts the quiet period that update() measures.
    quiet_since_ = engine::time().time;

    co_await engine::wait(0.1);
    // The bunny may have been destroyed during the wait, and t refers into it, so nothing below
    // may run then. Such a pop is not counted.
    if (!bunny) co_return;
    ++_CountBalon;
    FillBar();
    // The bunny lets go: it falls with the grass under it and bounces.
    auto& box = bunny->add_component<engine::BoxCollider>();
    box.size = {1.1f, 1.3f, 1};
    if (engine::Transform* picture = t.child(1)) box.center = picture->local_position();
    box.material = _BouncyEffect;
    // The lower edge of the box. With y = -6, a centre offset of 0.2 and a height of 1.3 it is
    // -6.45, below a landing height of -5, so the bunny is raised by 1.45 + 0.05 to y = -4.5 and
    // its edge starts just above the grass.
    const float bottom = t.position().y + box.center.y - box.size.y / 2;
    if (bottom < _LandingY) {
        engine::Vec3 at = t.position();
        at.y += _LandingY - bottom + 0.05f;
        t.set_position(at);
    }
    auto& body = bunny->add_component<engine::Rigidbody>();
    body.freeze_rotation = true;
    if (_CountBalon != kBunniesToGo) co_return;
    // Only the fourth leads on; later pops count but load nothing more.
    fourth_ = true;
    if (_Praise) _Praise->set_active(true);
    co_await engine::wait(kPraiseSeconds);
    SceneLoader();
}

void LoadingManager::update() {
    if (leaving_ || fourth_) return;
    if (engine::time().time - quiet_since_ < kQuietSeconds) return;
    SNACK_TRACE(name() << ": no balloon popped for a while, going on");
    SceneLoader();
}

void LoadingManager::SceneLoader() {
    if (leaving_) return;
    std::string next = scene_for(_SceneNumber);
    if (next.empty()) {
        SNACK_TRACE(name() << ": scene number " << _SceneNumber << " leads nowhere, going home");
        next = kHub;
    }
    // leaving_ takes the result of the load, so a refused scene leaves the way open for the hub on
    // the next line. If the hub itself was refused, it is not requested twice here.
    leaving_ = engine::runtime().load_scene(next);
    if (!leaving_ && next != kHub) leaving_ = engine::runtime().load_scene(kHub);
}

}  // namespace game
