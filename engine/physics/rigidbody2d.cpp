/*
 * Keeps a scene object and its Box2D body in step, in both directions. Enabling creates the body
 * from the stored settings; disabling saves its velocities and destroys it, so the setters store a
 * value as well as passing it on. Around each physics step sync_from_transform brings script moves
 * to the body and sync_to_transform writes the result back. Both rely on the pose and change stamp
 * taken by snapshot to tell a script's move from the body's own.
 */
#include "engine/physics/rigidbody2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/pose2d.h"

namespace engine {
namespace {

// A kinematic body moved by a script further than this in one step jumps there instead of
// sweeping (a sweep that long would fling whatever it touches).
constexpr float kCarryLimit = 1.0f;

b2BodyType to_b2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::static_:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

// Makes a turn go the short way round: from 170 to -170 degrees the difference of -340 becomes
// +20.
float wrap_pi(float a) {
    while (a > b2_pi)
        a -= 2 * b2_pi;
    while (a < -b2_pi)
        a += 2 * b2_pi;
    return a;
}

}  // namespace

// Velocities are read through the getters, so a copy of a live body starts with its current
// motion. The body itself is not shared; the copy gets its own in on_enable.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o),
      type_(o.type_),
      mass_(o.mass_),
      gravity_scale_(o.gravity_scale_),
      drag_(o.drag_),
      angular_drag_(o.angular_drag_),
      custom_center_(o.custom_center_),
      center_(o.center_),
      constraints_(o.constraints_),
      velocity_(o.velocity()),
      angular_velocity_(o.angular_velocity()) {}

// Box2D reports ended contacts while a body is being destroyed, so listening is off during the
// release. Without physics_ the component was never enabled and holds no body.
Rigidbody2D::~Rigidbody2D() {
    if (!physics_) return;
    physics_->set_listening(false);
    release_body();
    physics_->set_listening(true);
}

void Rigidbody2D::on_enable() {
    physics_ = &game_object().scene().engine().ensure_module<Physics2D>();
    Transform& t = transform();
    b2BodyDef def;
    def.type = to_b2(type_);
    Vec3 p = t.position();
    def.position.Set(p.x, p.y);
    def.angle = z_radians(t.rotation());
    def.linearVelocity = engine::to_b2(velocity_);
    def.angularVelocity = angular_velocity_ * kDeg2Rad;
    def.gravityScale = gravity_scale_;
    def.linearDamping = drag_;
    def.angularDamping = angular_drag_;
    def.fixedRotation = freeze_rotation();
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = physics_->world().CreateBody(&def);
    // Records the pose the body was just made with, so the next sync does not take it for a move.
    snapshot();
    frozen_at_ = {p.x, p.y};
    // A new Box2D body has no shapes yet, so the mass is only flagged here and not set.
    mass_dirty_ = true;
    physics_->add_body(*this);
    physics_->reattach_tree(game_object());
}

void Rigidbody2D::on_disable() {
    release_body();
}

// Does nothing when the body is already gone, so the destructor may follow on_disable. The
// velocities must be read before DestroyBody, since the next on_enable starts from them.
void Rigidbody2D::release_body() {
    if (!body_ || !physics_) return;
    velocity_ = from_b2(body_->GetLinearVelocity());
    angular_velocity_ = body_->GetAngularVelocity() * kRad2Deg;
    // The loop runs over a copy, so it stays valid if detaching a collider changes colliders_.
    std::vector<Collider2D*> cols = colliders_;
    for (Collider2D* c : cols) {
        c->detach();
        if (c->live()) physics_->mark_dirty(*c);  // it falls back to a parent's or its own body
    }
    physics_->remove_body(*this);
    physics_->world().DestroyBody(body_);
    body_ = nullptr;
}

// For an object without a parent the local pose is the world pose, which spares the walk up the
// tree. The syncs must choose between the two in the same way, or their comparisons with these
// values would fail.
void Rigidbody2D::snapshot() {
    const Transform& t = transform();
    bool root = t.parent() == nullptr;
    synced_position_ = root ? t.local_position() : t.position();
    synced_rotation_ = root ? t.local_rotation() : t.rotation();
    seen_at_ = Transform::stamp_now();
}

int Rigidbody2D::depth() const {
    int d = 0;
    for (Transform* t = transform().parent(); t; t = t->parent())
        ++d;
    return d;
}

// ---------------------------------------------------------------- properties

void Rigidbody2D::set_body_type(RigidbodyType2D t) {
    if (type_ == t) return;
    type_ = t;
    if (body_) {
        // SetType makes Box2D recompute the mass from the shapes, so the mass set here has to be
        // applied again.
        body_->SetType(to_b2(t));
        mass_dirty_ = true;
    }
}

void Rigidbody2D::set_mass(float m) {
    // Written as a negated test so that NaN is refused along with zero and negative values.
    if (!(m > 0)) {
        SNACK_WARN("Rigidbody2D on '" << game_object().name() << "': mass " << m
                                      << " is not positive; kept " << mass_);
        return;
    }
    mass_ = m;
    mass_dirty_ = true;
    if (body_) apply_mass();
}

void Rigidbody2D::set_gravity_scale(float g) {
    gravity_scale_ = g;
    if (body_) {
        body_->SetGravityScale(g);
        body_->SetAwake(true);
    }
}

void Rigidbody2D::set_drag(float d) {
    drag_ = d;
    if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::set_angular_drag(float d) {
    angular_drag_ = d;
    if (body_) body_->SetAngularDamping(d);
}

Vec2 Rigidbody2D::center_of_mass() const {
    return body_ ? from_b2(body_->GetLocalCenter()) : center_;
}

void Rigidbody2D::set_center_of_mass(Vec2 local) {
    custom_center_ = true;
    center_ = local;
    mass_dirty_ = true;
    if (body_) apply_mass();
}

Vec2 Rigidbody2D::world_center_of_mass() const {
    return body_ ? from_b2(body_->GetWorldCenter()) : position();
}

// Box2D gives the inertia about the body's origin; taking off mass times squared distance moves it
// to the centre of mass. With inertia 20, mass 2 and a centre 3 away, the result is 20 - 2 * 9 =
// 2.
float Rigidbody2D::inertia() const {
    return body_ ? body_->GetInertia() - body_->GetMass() * body_->GetLocalCenter().LengthSquared()
                 : 0;
}

// Scales the shapes' inertia to the wanted mass: shapes of mass 4 with 2 about their centre give 2
// * 10 / 4 = 5 for a mass of 10. Only dynamic bodies carry mass, so for other types just the flag
// is cleared; set_body_type raises it again.
void Rigidbody2D::apply_mass() {
    mass_dirty_ = false;
    if (!body_ || type_ != RigidbodyType2D::dynamic) return;
    body_->ResetMassData();  // shapes at density 1 give the centre and the inertia's shape
    b2MassData md;
    body_->GetMassData(&md);
    b2Vec2 c = custom_center_ ? engine::to_b2(center_) : md.center;
    float about_centre = md.mass > 0
                             ? (md.I - md.mass * md.center.LengthSquared()) * mass_ / md.mass
                             : 0.125f * mass_;
    md.mass = mass_;
    md.center = c;
    // SetMassData expects the inertia about the origin, so the offset of the centre is added back:
    // 5 about a centre 2 away with mass 10 becomes 5 + 10 * 4 = 45.
    md.I = about_centre + mass_ * c.LengthSquared();
    body_->SetMassData(&md);
}

void Rigidbody2D::set_constraints(unsigned c) {
    constraints_ = c & constraints2d::freeze_all;
    if (!body_) return;
    body_->SetFixedRotation(freeze_rotation());
    // A frozen axis is held at the place the body has now, not where it was first enabled.
    frozen_at_ = from_b2(body_->GetPosition());
    mass_dirty_ = true;  // fixed rotation resets the inertia
    apply_mass();
}

void Rigidbody2D::set_freeze_rotation(bool on) {
    set_constraints(on ? constraints_ | constraints2d::freeze_rotation
                       : constraints_ & ~constraints2d::freeze_rotation);
}

Vec2 Rigidbody2D::velocity() const {
    return body_ ? from_b2(body_->GetLinearVelocity()) : velocity_;
}

// The stored copy is what a body created later starts with; while a body exists the getter reads
// from the body.
void Rigidbody2D::set_velocity(Vec2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(engine::to_b2(v));
}

float Rigidbody2D::angular_velocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angular_velocity_;
}

void Rigidbody2D::set_angular_velocity(float w) {
    angular_velocity_ = w;
    if (body_) body_->SetAngularVelocity(w * kDeg2Rad);
}

Vec2 Rigidbody2D::position() const {
    return body_ ? from_b2(body_->GetPosition()) : transform().position().xy();
}

// Moves object and body together and then takes a snapshot, so the next sync sees no script move.
// frozen_at_ must move too, or a frozen axis would pull the body back after the step.
void Rigidbody2D::set_position(Vec2 p) {
    Vec3 cur = transform().position();
    transform().set_position({p.x, p.y, cur.z});
    if (body_) {
        body_->SetTransform(engine::to_b2(p), body_->GetAngle());
        body_->SetAwake(true);
        frozen_at_ = p;
        snapshot();
    }
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * kRad2Deg : transform().euler_angles().z;
}

void Rigidbody2D::set_rotation(float degrees) {
    if (body_) {
        body_->SetTransform(body_->GetPosition(), degrees * kDeg2Rad);
        body_->SetAwake(true);
        // Writes the body's position as well as the angle, keeping the object's z and tilt.
        write_pose(transform(), body_->GetPosition(), degrees * kDeg2Rad);
        snapshot();
    } else {
        Vec3 e = transform().euler_angles();
        transform().set_euler_angles({e.x, e.y, degrees});
    }
}

// Without a body the force is dropped, not kept for later. Either mode wakes a sleeping body.
void Rigidbody2D::add_force(Vec2 f, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::impulse)
        body_->ApplyLinearImpulseToCenter(engine::to_b2(f), true);
    else
        body_->ApplyForceToCenter(engine::to_b2(f), true);
}

void Rigidbody2D::add_force_at_position(Vec2 f, Vec2 p, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::impulse)
        body_->ApplyLinearImpulse(engine::to_b2(f), engine::to_b2(p), true);
    else
        body_->ApplyForce(engine::to_b2(f), engine::to_b2(p), true);
}

void Rigidbody2D::add_relative_force(Vec2 local_f, ForceMode2D mode) {
    if (!body_) return;
    add_force(from_b2(body_->GetWorldVector(engine::to_b2(local_f))), mode);
}

void Rigidbody2D::add_torque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

bool Rigidbody2D::is_awake() const {
    return body_ && body_->IsAwake();
}

void Rigidbody2D::wake_up() {
    if (body_) body_->SetAwake(true);
}

// ---------------------------------------------------------------- sync

void Rigidbody2D::sync_from_transform(bool stepping, float dt) {
    if (!body_) return;
    // Runs before the early returns below, so a frozen axis enters the step without speed even
    // when nobody moved the object.
    if (constraints_ & constraints2d::freeze_position) {
        b2Vec2 v = body_->GetLinearVelocity();
        if (constraints_ & constraints2d::freeze_position_x) v.x = 0;
        if (constraints_ & constraints2d::freeze_position_y) v.y = 0;
        body_->SetLinearVelocity(v);
    }
    Transform& t = transform();
    // Nobody moved the object (or a parent) since the body last matched it.
    if (!t.moved_since(seen_at_)) return;
    // Stamped before the poses are compared, so a change that leaves this pose as it was is not
    // examined again next time.
    seen_at_ = Transform::stamp_now();
    bool root = t.parent() == nullptr;
    Vec3 p = root ? t.local_position() : t.position();
    Quat q = root ? t.local_rotation() : t.rotation();
    if (p == synced_position_ && q == synced_rotation_) return;
    b2Vec2 target(p.x, p.y);
    // An unchanged rotation keeps the body's own angle, which can count several turns. Read back
    // from the quaternion, 800 degrees would come out as 80.
    float angle = q == synced_rotation_ ? body_->GetAngle() : z_radians(q);
    synced_position_ = p;
    synced_rotation_ = q;
    frozen_at_ = {p.x, p.y};
    if (type_ == RigidbodyType2D::kinematic && stepping && dt > 0) {
        b2Vec2 d = target - body_->GetPosition();
        if (d.Length() < kCarryLimit) {
            carried_ = true;
            // The body's own velocities are set aside here and put back by sync_to_transform after
            // the step.
            saved_velocity_ = from_b2(body_->GetLinearVelocity());
            saved_angular_ = body_->GetAngularVelocity();
            carry_target_ = {p.x, p.y};
            carry_angle_ = angle;
            // This speed covers the distance in exactly one step: 0.1 units with a dt of 0.02
            // gives 5 units per second. Contacts then see a moving body rather than one that
            // jumped.
            body_->SetLinearVelocity((1.0f / dt) * d);
            body_->SetAngularVelocity(wrap_pi(angle - body_->GetAngle()) / dt);
            return;
        }
    }
    body_->SetTransform(target, angle);
    // Box2D does not wake static bodies themselves, so moving one wakes what is around it instead.
    if (type_ != RigidbodyType2D::static_)
        body_->SetAwake(true);
    else
        physics_->wake_around(body_);
}

void Rigidbody2D::sync_to_transform() {
    if (!body_ || type_ == RigidbodyType2D::static_) return;
    // Ends a carried move: the body is set exactly on the target, free of rounding, and gets its
    // own velocities back. Left as it was, the temporary velocity would carry it on in the next
    // step.
    if (carried_) {
        carried_ = false;
        body_->SetTransform(engine::to_b2(carry_target_), carry_angle_);
        body_->SetLinearVelocity(engine::to_b2(saved_velocity_));
        body_->SetAngularVelocity(saved_angular_);
    }
    // Undoes what the step did along frozen axes: a body frozen in x at 3 and pushed to 3.2
    // returns to 3 with no x speed, while y stays free. This follows the carry, whose target is
    // already in frozen_at_.
    if (constraints_ & constraints2d::freeze_position) {
        b2Vec2 p = body_->GetPosition();
        b2Vec2 v = body_->GetLinearVelocity();
        if (constraints_ & constraints2d::freeze_position_x) p.x = frozen_at_.x, v.x = 0;
        if (constraints_ & constraints2d::freeze_position_y) p.y = frozen_at_.y, v.y = 0;
        body_->SetTransform(p, body_->GetAngle());
        body_->SetLinearVelocity(v);
    }
    Transform& t = transform();
    // written_ starts with NaN, which equals nothing, so the first call cannot stop at the
    // comparison below.
    const b2Vec2 p = body_->GetPosition();
    const float angle = body_->GetAngle();
    // The same pose as last written, to an object nobody moved since: nothing to write.
    if (p.x == written_.x && p.y == written_.y && angle == written_angle_ &&
        !t.moved_since(seen_at_))
        return;
    // For a sleeping body a newer stamp may come from a change that left the pose alone; then only
    // the stamp is renewed. A pose that really differs is overwritten with the body's.
    if (!body_->IsAwake()) {
        if (!t.moved_since(seen_at_)) return;
        bool root = t.parent() == nullptr;
        if ((root ? t.local_position() : t.position()) == synced_position_ &&
            (root ? t.local_rotation() : t.rotation()) == synced_rotation_) {
            seen_at_ = Transform::stamp_now();
            return;
        }
    }
    write_pose(t, p, angle);
    written_ = {p.x, p.y};
    written_angle_ = angle;
    // Taken after the write, so that the next sync_from_transform does not mistake it for a
    // script's move.
    snapshot();
}

}  // namespace engine
