/*
 * Joins the object's body to another body, or to the world's ground body, with a Box2D wheel
 * joint. The component registers with the physics world while enabled, and sync does the real
 * work: it creates the joint once both bodies exist and keeps the spring matched to their masses.
 * Setters for values fixed at creation just release the joint, and the next sync builds it anew;
 * motor changes go straight to the live joint.
 */
#include "engine/physics/wheel_joint2d.h"

#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/log.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/pose2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

// The Box2D joint is not copied. The original is remembered so that the first sync can point the
// copy at its own wheel.
WheelJoint2D::WheelJoint2D(const WheelJoint2D& o)
    : Component(o),
      auto_configure_connected_anchor(o.auto_configure_connected_anchor),
      connected_(o.connected_),
      anchor_(o.anchor_),
      connected_anchor_(o.connected_anchor_),
      use_motor_(o.use_motor_),
      motor_(o.motor_),
      suspension_(o.suspension_),
      copied_from_(const_cast<WheelJoint2D*>(&o)) {}

// Redirects a copied joint from the original's wheel to the matching one in the copied tree. If
// the joint sits on the root and its wheel at Axle/Wheel below it, that path is looked up under
// the copy's root. Wherever a step finds no match, connected_ stays as it was copied.
void WheelJoint2D::follow_copy() {
    Ref<WheelJoint2D> src = copied_from_;
    // Cleared first, so the redirect is tried only once.
    copied_from_ = nullptr;
    if (!src || !connected_) return;
    // Only a wheel inside the same tree as the original joint is part of what was copied.
    const Transform& src_root = src->transform().root();
    if (&connected_->transform().root() != &src_root) return;
    Transform* my_root = &transform();
    // Climbs both trees level by level, so my_root ends on the copy's counterpart of the original
    // root, or on null if the copy has fewer levels above it.
    for (const Transform* t = &src->transform(); t != &src_root && my_root; t = t->parent())
        my_root = my_root->parent();
    // The same root means the copy lives in the original's tree, so the shared connection is kept.
    if (!my_root || my_root == &src_root) return;
    std::string path;
    for (const Transform* t = &connected_->transform(); t != &src_root; t = t->parent())
        path = path.empty() ? t->game_object().name() : t->game_object().name() + "/" + path;
    Transform* mine = path.empty() ? my_root : my_root->find(path);
    if (!mine) return;
    if (auto* rb = mine->game_object().get_component<Rigidbody2D>()) connected_ = rb;
}

WheelJoint2D::~WheelJoint2D() {
    release();
    if (physics_) physics_->remove_joint(*this);
}

void WheelJoint2D::on_enable() {
    physics_ = &game_object().scene().engine().ensure_module<Physics2D>();
    physics_->add_joint(*this);
}

void WheelJoint2D::on_disable() {
    release();
    if (physics_) physics_->remove_joint(*this);
}

void WheelJoint2D::release() {
    if (joint_ && physics_) physics_->world().DestroyJoint(joint_);
    joint_ = nullptr;
}

void WheelJoint2D::set_connected_body(Rigidbody2D* rb) {
    connected_ = rb;
    release();  // forms again at the next step
}

void WheelJoint2D::set_anchor(Vec2 a) {
    anchor_ = a;
    release();
}

void WheelJoint2D::set_connected_anchor(Vec2 a) {
    connected_anchor_ = a;
    // Otherwise the next sync would replace the given anchor with a computed one.
    auto_configure_connected_anchor = false;
    release();
}

void WheelJoint2D::set_use_motor(bool on) {
    use_motor_ = on;
    if (joint_) joint_->EnableMotor(on);
}

void WheelJoint2D::set_motor(JointMotor2D m) {
    motor_ = m;
    if (!joint_) return;
    joint_->SetMotorSpeed(m.motor_speed * kDeg2Rad);
    joint_->SetMaxMotorTorque(m.max_motor_torque);
    joint_->GetBodyA()->SetAwake(true);
    joint_->GetBodyB()->SetAwake(true);
}

// The axis and the limit are set only when the joint is created, so a new suspension needs a new
// joint.
void WheelJoint2D::set_suspension(JointSuspension2D s) {
    suspension_ = s;
    release();
}

Vec2 WheelJoint2D::axis() const {
    float a = suspension_.angle * kDeg2Rad;
    return {std::cos(a), std::sin(a)};
}

float WheelJoint2D::joint_speed() const {
    return joint_ ? joint_->GetJointAngularSpeed() * kRad2Deg : 0;
}

float WheelJoint2D::joint_translation() const {
    return joint_ ? joint_->GetJointTranslation() : 0;
}

void WheelJoint2D::sync() {
    if (!physics_) return;
    if (copied_from_) follow_copy();
    if (!joint_) {
        Rigidbody2D* own = game_object().get_component<Rigidbody2D>();
        // The body may not exist yet; the next sync tries again.
        if (!own || !own->body()) return;
        b2Body* other = connected_ ? connected_->body() : physics_->ground_body();
        if (!other) return;
        if (other == own->body()) {
            SNACK_WARN("WheelJoint2D on '" << game_object().name()
                                           << "' is connected to its own body; no joint");
            connected_ = nullptr;
            return;
        }
        b2WheelJointDef def;
        def.bodyA = own->body();
        def.bodyB = other;
        def.localAnchorA = to_b2(anchor_);
        // Takes the anchor's present world point in the other body's frame, so the joint starts
        // without stretch. With unrotated bodies at (0, 0) and (1, -1) and an anchor of (1, -1),
        // the connected anchor is (0, 0).
        if (auto_configure_connected_anchor)
            connected_anchor_ =
                from_b2(other->GetLocalPoint(own->body()->GetWorldPoint(def.localAnchorA)));
        def.localAnchorB = to_b2(connected_anchor_);
        def.localAxisA = to_b2(axis());
        def.enableMotor = use_motor_;
        def.motorSpeed = motor_.motor_speed * kDeg2Rad;
        def.maxMotorTorque = motor_.max_motor_torque;
        // A zero frequency holds the wheel rigidly on its anchor.
        def.enableLimit = suspension_.frequency <= 0;
        def.collideConnected = false;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        joint_ = static_cast<b2WheelJoint*>(physics_->world().CreateJoint(&def));
        // No sum of masses is negative, so a new joint with a spring gets its stiffness set below.
        spring_masses_ = -1;
    }
    // Stiffness and damping are derived from the frequency and both masses, so they are worked out
    // again when the sum of the masses changes, for instance after set_mass.
    float masses = joint_->GetBodyA()->GetMass() + joint_->GetBodyB()->GetMass();
    if (masses != spring_masses_ && suspension_.frequency > 0) {
        spring_masses_ = masses;
        float k = 0, c = 0;
        b2LinearStiffness(k, c, suspension_.frequency, suspension_.damping_ratio,
                          joint_->GetBodyA(), joint_->GetBodyB());
        joint_->SetStiffness(k);
        joint_->SetDamping(c);
    }
}

}  // namespace engine
