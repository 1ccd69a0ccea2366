/*
 * Keeps a collider's Box2D fixtures in step with its object's transform and its own settings.
 * attach() chooses the body, notes the frame, scale, parent and change stamp it builds from, and
 * turns the output of make_shapes() into fixtures. follow_object() later compares the transform
 * with those notes and either accepts it, moves the collider's own static body, or returns false
 * to ask for a new attach(). detach() undoes attach() and resets what it released, so it can be
 * called again without harm.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/log.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/pose2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace {
// Slack per component, so rounding in a frame recomputed under a turning body doesn't count as a
// changed shape.
constexpr float kFrameTolerance = 1e-4f;

bool near(const ShapeFrame& x, const ShapeFrame& y) {
    auto n = [](float p, float q) { return std::fabs(p - q) <= kFrameTolerance; };
    return n(x.a, y.a) && n(x.b, y.b) && n(x.c, y.c) && n(x.d, y.d) && n(x.t.x, y.t.x) &&
           n(x.t.y, y.t.y);
}
}  // namespace

// Takes the longer of the two mapped axes: a frame scaled 2 by 3 gives sqrt(max(4, 9)) = 3.
float ShapeFrame::max_scale() const {
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

// Copies settings only. Body, fixtures, id and registration start empty, so two colliders never
// share Box2D objects.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o), is_trigger_(o.is_trigger_), offset_(o.offset_), material_(o.material_) {}

// Destroying fixtures makes Box2D end their contacts, and a record of that would point at this
// dying collider. So listening is off until the collider is detached and removed.
Collider2D::~Collider2D() {
    if (!physics_) return;
    physics_->set_listening(false);
    kinematic_quiet_ = true;
    detach();
    physics_->remove_collider(*this);
    physics_->set_listening(true);
}

void Collider2D::set_is_trigger(bool on) {
    if (is_trigger_ == on) return;
    is_trigger_ = on;
    changed();
}

void Collider2D::set_offset(Vec2 o) {
    offset_ = o;
    changed();
}

// Friction and restitution are written straight into the fixtures, so no rebuild is needed.
void Collider2D::set_material(const PhysicsMaterial2D& m) {
    material_ = m;
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(m.friction);
        f->SetRestitution(m.bounciness);
    }
}

// Only marks the collider; the old fixtures stay until it is attached again. While it isn't live
// nothing is lost, because attach() reads the current settings.
void Collider2D::changed() {
    if (physics_ && live()) physics_->mark_dirty(*this);
}

void Collider2D::warn_bad(const char* what) const {
    if (warned_) return;
    warned_ = true;
    SNACK_WARN(class_info().name()
               << " on '" << game_object().name() << "': " << what << "; it has no shape");
}

void Collider2D::on_enable() {
    physics_ = &game_object().scene().engine().ensure_module<Physics2D>();
    // The id survives disabling and enabling again; 0 means none was given yet.
    if (id_ == 0) id_ = physics_->next_collider_id();
    physics_->add_collider(*this);
}

void Collider2D::on_disable() {
    if (!physics_) return;
    detach();
    physics_->remove_collider(*this);
}

// Maps the origin and two unit points to world space, so scale and shear from parents end up in
// the columns, then turns them back by the body's angle. The body's scale stays in, as Box2D
// bodies have none. Example: body at (5, 0) turned 90 degrees, collider at (5, 2): the difference
// (0, 2) becomes t = (2, 0).
ShapeFrame Collider2D::frame_for(const Rigidbody2D* rb) const {
    const Transform& t = transform();
    Vec3 o = t.transform_point({0, 0, 0});
    Vec3 ex = t.transform_point({1, 0, 0}) - o;
    Vec3 ey = t.transform_point({0, 1, 0}) - o;
    const Transform& bt = rb ? rb->transform() : t;
    Vec3 bp = bt.position();
    float ang = z_radians(bt.rotation());
    float cs = std::cos(-ang), sn = std::sin(-ang);
    auto rot = [&](float x, float y) { return Vec2{cs * x - sn * y, sn * x + cs * y}; };
    ShapeFrame f;
    Vec2 ax = rot(ex.x, ex.y), ay = rot(ey.x, ey.y);
    f.a = ax.x;
    f.b = ax.y;
    f.c = ay.x;
    f.d = ay.y;
    f.t = rot(o.x - bp.x, o.y - bp.y);
    return f;
}

bool Collider2D::follow_object() {
    const Transform& t = *transform_;
    const Transform* parent = t.parent();
    // A new parent can mean a different nearest body, so the shape can't be kept.
    if (parent != built_parent_) return false;
    if (rigidbody_) {
        const Transform& bt = rigidbody_->transform();
        bool same;
        if (&rigidbody_->game_object() != &game_object()) {
            // The body moving carries the shape along; only a change between this object and
            // the body's, or a scale above, alters the shape itself.
            if (!t.moved_since(seen_at_, &bt) && !bt.rescaled_since(seen_at_)) return true;
            same = near(frame_for(rigidbody_), built_frame_);
        } else {
            // On the body's own object, moving or turning leaves the frame unchanged; only scale
            // can alter it.
            if (!t.rescaled_since(seen_at_)) return true;
            same = (parent ? t.lossy_scale() : t.local_scale()) == built_scale_;
        }
        // Moving the stamp forward keeps the next check cheap. On a mismatch it stays, and
        // attach() sets it.
        if (same) seen_at_ = Transform::stamp_now();
        return same;
    }
    if (!t.moved_since(seen_at_)) return true;
    // Most scenery sits at the root, where the local pose is the world pose.
    Vec3 p = parent ? t.position() : t.local_position();
    Quat q = parent ? t.rotation() : t.local_rotation();
    // Scale is baked into the fixtures, so moving the body can't express it.
    if (!((parent ? t.lossy_scale() : t.local_scale()) == built_scale_)) return false;
    seen_at_ = Transform::stamp_now();
    if (p == synced_position_ && q == synced_rotation_) return true;
    synced_position_ = p;
    synced_rotation_ = q;
    body_->SetTransform(b2Vec2(p.x, p.y), z_radians(q));
    // Box2D doesn't wake sleeping bodies when a static body is moved from under them.
    physics_->wake_around(body_);
    return true;
}

void Collider2D::attach(Physics2D& world, Rigidbody2D* rb) {
    detach();
    physics_ = &world;
    transform_ = &transform();
    rigidbody_ = rb;
    if (rb) {
        body_ = rb->body();
        rb->colliders().push_back(this);
        rb->mark_mass_dirty();
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        synced_position_ = transform().position();
        synced_rotation_ = transform().rotation();
        def.position.Set(synced_position_.x, synced_position_.y);
        def.angle = z_radians(synced_rotation_);
        body_ = world.world().CreateBody(&def);
        own_body_ = true;
    }
    built_frame_ = frame_for(rb);
    built_scale_ = transform().lossy_scale();
    built_parent_ = transform().parent();
    seen_at_ = Transform::stamp_now();
    std::vector<std::unique_ptr<b2Shape>> shapes;
    // True may still come with no shapes, as at zero scale. Success lets a later bad geometry warn
    // again.
    if (make_shapes(built_frame_, shapes)) warned_ = false;
    // CreateFixture clones the shape, so the originals may be freed on return.
    for (auto& s : shapes) {
        b2FixtureDef fd;
        fd.shape = s.get();
        fd.friction = material_.friction;
        fd.restitution = material_.bounciness;
        fd.density = 1;
        fd.isSensor = is_trigger_;
        // Lets contact callbacks get from a fixture back to its collider.
        fd.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        fixtures_.push_back(body_->CreateFixture(&fd));
    }
    if (body_->GetType() == b2_staticBody && !fixtures_.empty()) world.wake_around(body_);
}

void Collider2D::detach() {
    // Must run while the fixtures still exist, before they are destroyed below.
    if (physics_ && !fixtures_.empty()) physics_->forget_fixtures(*this, !kinematic_quiet_);
    if (body_) {
        if (own_body_) {
            physics_->world().DestroyBody(body_);
        } else {
            // A rigidbody's body outlives this collider and may carry others' fixtures, so only
            // its own are removed.
            for (b2Fixture* f : fixtures_)
                body_->DestroyFixture(f);
        }
    }
    fixtures_.clear();
    body_ = nullptr;
    own_body_ = false;
    if (rigidbody_) {
        auto& list = rigidbody_->colliders();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        rigidbody_->mark_mass_dirty();
        rigidbody_ = nullptr;
    }
}

// Box2D chains have no inside, so an edge collider gives false for any point.
bool Collider2D::overlap_point(Vec2 p) const {
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint(to_b2(p))) return true;
    return false;
}

}  // namespace engine

namespace engine {

// Merges the boxes of all fixture children; a chain has one child per segment. With no fixtures,
// min and max are left untouched.
bool Collider2D::bounds(Vec2& min, Vec2& max) const {
    bool any = false;
    for (b2Fixture* f : fixtures_)
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, body_->GetTransform(), i);
            if (!any) {
                min = from_b2(box.lowerBound);
                max = from_b2(box.upperBound);
                any = true;
            } else {
                min = {std::min(min.x, box.lowerBound.x), std::min(min.y, box.lowerBound.y)};
                max = {std::max(max.x, box.upperBound.x), std::max(max.y, box.upperBound.y)};
            }
        }
    return any;
}

}  // namespace engine
