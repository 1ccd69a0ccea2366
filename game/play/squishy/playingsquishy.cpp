/*
 * Shows the chosen ball and toggles a spinning one. start() takes the kept ball from
 * SquishyballScript, copies it into this scene and destroys the original. squishyfuc() works apart
 * from that copy: it picks its template by the saved number, and `_SpawnedBall` tells it whether
 * to bring a ball out or put one away.
 */
#include "game/play/squishy/playingsquishy.h"

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/fluent.h"
#include "game/play/squishy/SquishSquash.h"
#include "game/play/squishy/SquishyballScript.h"
#include "game/shell/session/saved_keys.h"

namespace game {

using engine::GameObject;

void playingsquishy::describe(engine::ClassBuilder<playingsquishy>& b) {
    b.method("squishyfuc", &playingsquishy::squishyfuc).static_value("_SpawnedBall", [] {
        return engine::Value{static_cast<bool>(playingsquishy::_SpawnedBall)};
    });
}

std::string playingsquishy::template_for(int chosen) {
    // Numbers outside 1 to 3 fall back to the first kind: 2 gives "SquishyBall/SquishyBall_2", 7
    // gives "SquishyBall/SquishyBall_1".
    const int n = chosen >= 1 && chosen <= kKinds ? chosen : 1;
    return kTemplates + std::to_string(n);
}

void playingsquishy::start() {
    _SpawnedBall = nullptr;  // a ball from an earlier visit went with its scene
    GameObject* chosen = SquishyballScript::take_chosen();
    if (!chosen) {
        SNACK_TRACE(name() << ": no ball was chosen on the roller");
        return;
    }
    engine::Transform* spot = ChosenSpot ? &ChosenSpot->transform() : nullptr;
    // The copy must be made before the original is destroyed below.
    GameObject* copy = engine::runtime().instantiate(*chosen, spot);
    // The kept ball has done its job; it must not follow the child into every later scene.
    engine::destroy(chosen);
    if (!copy) return;
    copy->set_name("ChosenBall");
    copy->transform().set_local_position({0, 0, 0});
    copy->transform().set_local_rotation(engine::Quat{});
    copy->transform().set_local_scale({ChosenScale, ChosenScale, 1});
    // The collider may arrive switched off, and the ball needs it to be pressed.
    if (auto* box = copy->get_component<engine::BoxCollider2D>()) box->set_enabled(true);
    // Added only when missing, as two of them would both set the scale.
    if (!copy->get_component<SquishSquash>()) copy->add_component<SquishSquash>();
}

void playingsquishy::squishyfuc() {
    if (GameObject* out = _SpawnedBall.get()) {
        SNACK_TRACE(name() << ": putting away " << out->name());
        engine::destroy(out);
        // Cleared so that the next press brings out a new ball.
        _SpawnedBall = nullptr;
        return;
    }
    const std::string path = template_for(engine::runtime().prefs().get_int(keys::clickball));
    const engine::Prefab* kind = engine::Resources::load(path);
    if (!kind) return;
    engine::Transform* spot = SpinSpot ? &SpinSpot->transform() : nullptr;
    GameObject* ball = engine::runtime().instantiate(*kind, spot);
    if (!ball) return;
    ball->transform().set_local_position(kSpinAt);
    engine::tween::scale(*ball, engine::Vec3{kSpinScale, kSpinScale, 1}, 0.2f)
        .ease(engine::Ease::Linear);
    // One turn takes 360 / 50 = 7.2 s and repeats without end; linear easing keeps the speed even
    // where one turn meets the next.
    engine::tween::local_rotate(*ball, {0, 0, 360}, 360 / kSpinSpeed, engine::RotateMode::Full)
        .ease(engine::Ease::Linear)
        .loops(-1, engine::LoopType::Restart);
    ball->set_tag("SquishyBall");
    SNACK_TRACE(name() << ": spinning " << ball->name());
    _SpawnedBall = ball;
}

}  // namespace game
