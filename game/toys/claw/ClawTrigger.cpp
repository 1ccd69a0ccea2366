/*
 * Takes the first gift that a grab meets into the claw. The first contact while StartTrigger is
 * set uses it up, and pauses the carriage's tweens if it was the stop object or a gift the zone
 * can take. A taken gift becomes a child of the zone, gets an ArmTrigger 0.4 seconds later and the
 * PickBunny tag at 1.5 seconds; from then on update slides it in.
 */
#include "game/toys/claw/ClawTrigger.h"

#include <cmath>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/fluent.h"
#include "game/toys/claw/ArmTrigger.h"

namespace game {

using engine::GameObject;

void ClawTrigger::describe(engine::ClassBuilder<ClawTrigger>& b) {
    using C = ClawTrigger;
    b.method("AddTrigger", &C::AddTrigger)
        .method("AssignPos", &C::AssignPos)
        .field("_isTrigger", &C::_isTrigger)
        .field("isAssignPos", &C::isAssignPos)
        .field("speed", &C::speed)
        .field("loose", &C::loose)
        .static_field("StartTrigger", &StartTrigger)
        .static_value("Instance", [] { return engine::Value{static_cast<bool>(Instance)}; });
}

void ClawTrigger::awake() {
    Instance = this;
}

void ClawTrigger::on_destroy() {
    // A newer zone may hold Instance by now, and that one must stay.
    if (Instance.get() == this) Instance = nullptr;
}

// The zone hangs from the arms, the arms from the claw, the claw from the carriage.
GameObject* ClawTrigger::carriage() const {
    engine::Transform* t = &transform();
    for (int up = 0; up < 3 && t; ++up)
        t = t->parent();
    // Null when fewer than three parents stand above the zone, so both callers check before
    // pausing.
    return t ? &t->game_object() : nullptr;
}

void ClawTrigger::on_trigger_enter_2d(engine::Collider2D& other) {
    if (!StartTrigger) return;
    StartTrigger = false;
    GameObject& o = other.game_object();
    if (o.name() == "StopClawInDropingArean") {
        if (GameObject* c = carriage()) engine::tween::pause(*c);
        return;
    }
    if (!o.compare_tag("Bunny") || !_isTrigger) return;
    _isTrigger = false;
    if (auto* own = game_object().get_component<engine::BoxCollider2D>()) own->set_enabled(false);
    if (GameObject* c = carriage()) engine::tween::pause(*c);
    _TempObj = &o;
    // Measured at the touch, before update pulls the gift in: with the zone at x 2.0 a gift at 2.7
    // is loose (0.7 is over 0.6), one at 2.5 is not.
    loose = std::fabs(o.transform().position().x - transform().position().x) > loose_offset;
    invoke("AddTrigger", 0.4);
    if (auto* rb = o.get_component<engine::Rigidbody2D>()) rb->set_freeze_rotation(true);
    o.transform().set_parent(&transform());
    invoke("AssignPos", 1.5);
}

void ClawTrigger::AddTrigger() {
    if (_TempObj && !_TempObj->get_component<ArmTrigger>()) _TempObj->add_component<ArmTrigger>();
}

void ClawTrigger::AssignPos() {
    if (!_TempObj) return;
    _TempObj->set_tag("PickBunny");
    if (auto* rb = _TempObj->get_component<engine::Rigidbody2D>()) rb->set_gravity_scale(0);
    _isTrigger = true;
    isAssignPos = true;
    for (const char* arm : {"RightArm", "LeftArm"})
        if (GameObject* a = engine::runtime().find(arm))
            if (auto* c = a->get_component<engine::PolygonCollider2D>()) c->set_enabled(true);
}

// Pulls the taken gift in under the claw, sideways only, so it hangs between the arms.
void ClawTrigger::update() {
    if (!isAssignPos || !_TempObj) return;
    engine::Vec3 at = _TempObj->transform().position();
    const float target = transform().position().x;
    const float step = speed * static_cast<float>(engine::time().delta_time);
    // Within one step the gift lands exactly on the middle and the pull ends; a full step would
    // carry it past. At speed 3 and 60 frames a second a step is 0.05.
    if (std::fabs(target - at.x) <= step) {
        at.x = target;
        isAssignPos = false;
    } else {
        at.x += target > at.x ? step : -step;
    }
    _TempObj->transform().set_position(at);
    if (auto* rb = _TempObj->get_component<engine::Rigidbody2D>()) rb->set_velocity({0, 0});
}

}  // namespace game
