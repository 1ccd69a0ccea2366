/*
 * Moves bodies among axis-aligned boxes with a small solver of its own and reports collisions and
 * triggers. Colliders and bodies register when enabled and leave when disabled or destroyed. A
 * step takes one snapshot of all world boxes, moves each non-kinematic body through it one axis at
 * a time, and collects the hits. Callbacks start only after all bodies have moved: collision
 * enters first, then trigger enters and exits, each found by comparing pair keys with the last
 * step's. Ray casts and point lookups read the current bounds directly and need no step before
 * them.
 */
#include "engine/physics/physics3d.h"

#include <algorithm>
#include <cmath>

#include "engine/input/pointer.h"
#include "engine/physics/physics_pointer.h"

namespace engine {
namespace {

// How far two boxes may overlap and still count as only touching (rounding of a resting
// body's position).
constexpr float kTouching = 1e-4f;

// Lets the loops below treat the three axes alike; an index other than 0 or 1 means z.
float& at(Vec3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

Vec3 abs3(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float combine(const PhysicMaterial& a, const PhysicMaterial& b) {
    // The stronger rule of the two wins, as in the usual engines (maximum over multiply...).
    MaterialCombine m = std::max(a.bounce_combine, b.bounce_combine);
    // The larger enum value wins above, so the order of MaterialCombine's values is part of the
    // rule. For 0.2 and 0.8 the results are 0.2 for minimum, 0.16 for multiply, 0.8 for maximum
    // and 0.5 for the average.
    switch (m) {
        case MaterialCombine::minimum:
            return std::min(a.bounciness, b.bounciness);
        case MaterialCombine::multiply:
            return a.bounciness * b.bounciness;
        case MaterialCombine::maximum:
            return std::max(a.bounciness, b.bounciness);
        default:
            return (a.bounciness + b.bounciness) * 0.5f;
    }
}

// The smaller id goes into the upper half, so both orders give one key: ids 7 and 3 make (3 << 32)
// | 7 either way. Keys stay unique as long as ids fit in 32 bits.
std::uint64_t pair_key(const Collider3D& a, const Collider3D& b) {
    std::uint64_t x = a.id(), y = b.id();
    return x < y ? (x << 32) | y : (y << 32) | x;
}

// The collider's object, then the body's object when the collider is on a child of it.
template <class F>
void for_each_listener(const Ref<Collider3D>& self, const Ref<Collider3D>& other, F call) {
    if (!self || !other) return;
    // When the body sits on the collider's own object, the second target stays null, so its
    // components are not called twice.
    Rigidbody* rb = self->attached_rigidbody();
    Ref<GameObject> targets[2] = {
        &self->game_object(),
        rb && &rb->game_object() != &self->game_object() ? &rb->game_object() : nullptr};
    for (const Ref<GameObject>& t : targets) {
        if (!t) continue;
        // The components are copied as references because a callback may add or destroy some; the
        // checks in the loop are repeated before each call for the same reason.
        std::vector<Ref<Component>> comps;
        for (auto& c : t->components())
            comps.emplace_back(c.get());
        for (const Ref<Component>& c : comps) {
            if (!self || !other || !t) return;
            if (!c || c->destroying() || !t->active_in_hierarchy() || t->destroying()) continue;
            call(*c);
        }
    }
}

}  // namespace

// ---------------------------------------------------------------- components

Collider3D::~Collider3D() {
    if (physics_) physics_->remove(*this);
}

void Collider3D::on_enable() {
    physics_ = &game_object().scene().engine().ensure_module<Physics3D>();
    // The id is given once and kept when the collider is switched off and on, so its pair keys
    // stay comparable between steps.
    if (id_ == 0) id_ = physics_->next_id();
    physics_->add(*this);
}

void Collider3D::on_disable() {
    if (physics_) physics_->remove(*this);
}

// The nearest live body counts, beginning with the collider's own object; null means the collider
// belongs to the scenery.
Rigidbody* Collider3D::attached_rigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (auto* rb : t->game_object().get_components<Rigidbody>())
            if (rb->live()) return rb;
    return nullptr;
}

// Gives the upright box that encloses the turned one, by adding up how far each rotated half edge
// reaches along each world axis. A cube of size 2 turned 45 degrees about z reaches 1.414 in x and
// y and 1 in z. abs3 also keeps the half sizes positive under a mirrored scale.
Bounds3D BoxCollider::bounds() const {
    const Transform& t = transform();
    Vec3 c = t.transform_point(center);
    Vec3 half = abs3(Vec3::scale(t.lossy_scale(), size)) * 0.5f;
    Quat q = t.rotation();
    Vec3 e = abs3(q * Vec3{1, 0, 0}) * half.x + abs3(q * Vec3{0, 1, 0}) * half.y +
             abs3(q * Vec3{0, 0, 1}) * half.z;
    return {c - e, c + e};
}

Rigidbody::~Rigidbody() {
    if (physics_) physics_->remove(*this);
}

void Rigidbody::on_enable() {
    physics_ = &game_object().scene().engine().ensure_module<Physics3D>();
    physics_->add(*this);
}

void Rigidbody::on_disable() {
    if (physics_) physics_->remove(*this);
}

// Impulses and velocity changes act at once, while forces add up in pending_force_ until move_body
// uses them. An acceleration is multiplied by the mass because move_body divides by it again: 6 on
// a mass of 2 is stored as 12 and gives 6 * dt. A mass of zero or less counts as 1 in both places.
void Rigidbody::add_force(Vec3 f, ForceMode mode) {
    float m = mass > 0 ? mass : 1;
    switch (mode) {
        case ForceMode::impulse:
            velocity += f / m;
            break;
        case ForceMode::velocity_change:
            velocity += f;
            break;
        case ForceMode::acceleration:
            pending_force_ += f * m;
            break;
        default:
            pending_force_ += f;
            break;
    }
}

// ---------------------------------------------------------------- world

Physics3D::Physics3D() : pointer_(std::make_unique<Pointer3DSource>(*this)) {
    PointerHitSources::add(pointer_.get());
}

Physics3D::~Physics3D() {
    PointerHitSources::remove(pointer_.get());
    // Components may outlive the world; with physics_ cleared, their destructors do not try to
    // unregister from it.
    for (Collider3D* c : colliders_)
        c->physics_ = nullptr;
    for (Rigidbody* rb : bodies_)
        rb->physics_ = nullptr;
}

Physics3D& Physics3D::get() {
    return Engine::current().ensure_module<Physics3D>();
}

void Physics3D::add(Collider3D& c) {
    if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end())
        colliders_.push_back(&c);
}
void Physics3D::remove(Collider3D& c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
}
void Physics3D::add(Rigidbody& rb) {
    if (std::find(bodies_.begin(), bodies_.end(), &rb) == bodies_.end()) bodies_.push_back(&rb);
}
void Physics3D::remove(Rigidbody& rb) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &rb), bodies_.end());
}

std::vector<Physics3D::Entry> Physics3D::gather() const {
    std::vector<Entry> out;
    out.reserve(colliders_.size());
    // Boxes are measured once here; during the step, move_body shifts those of the body it moves.
    for (Collider3D* c : colliders_)
        out.push_back({c, c->attached_rigidbody(), c->bounds()});
    return out;
}

void Physics3D::on_fixed_step(double dt) {
    step(static_cast<float>(dt));
}

// Velocity is updated first and the movement taken from the new velocity. Axes are resolved one
// after another, so a body stopped by a wall in x can still slide along it in y and z. Every hit
// adds one entry to hits and one to info at the same index, which step() relies on.
void Physics3D::move_body(Rigidbody& rb, std::vector<Entry>& all, float dt, std::vector<Pair>& hits,
                          std::vector<Collision3D>& info) {
    float m = rb.mass > 0 ? rb.mass : 1;
    Vec3 v = rb.velocity;
    if (rb.use_gravity) v += gravity * dt;
    v += rb.pending_force_ / m * dt;
    rb.pending_force_ = {};
    Vec3 d = v * dt;
    Vec3 shift;
    for (int axis = 0; axis < 3; ++axis) {
        float s = at(d, axis);
        if (s == 0) continue;
        at(shift, axis) += s;
        for (Entry& own : all) {
            if (own.body != &rb || own.collider->is_trigger) continue;
            for (Entry& obs : all) {
                if (obs.body == &rb || obs.collider->is_trigger) continue;
                // The box as it was before this axis's move. Only an obstacle entered by this very
                // move pushes back; one that already overlapped is let through and does not throw
                // the body out.
                Bounds3D before{own.box.min + shift, own.box.max + shift};
                at(before.min, axis) -= s;
                at(before.max, axis) -= s;
                Bounds3D now{own.box.min + shift, own.box.max + shift};
                // A body resting on a box touches it to within rounding; that counts as
                // outside, or the next step would let it sink through.
                if (!now.overlaps(obs.box) || before.overlaps(obs.box, -kTouching)) continue;
                // Brings the two faces exactly together. A right side at 0.9 moved by 0.5 reaches
                // 1.4; against an obstacle starting at 1.0 the push is -0.4 and it ends at 1.0.
                float push = s > 0 ? at(obs.box.min, axis) - at(now.max, axis)
                                   : at(obs.box.max, axis) - at(now.min, axis);
                at(shift, axis) += push;
                Vec3 v_before = v;
                float vn = at(v, axis);
                float e = combine(own.collider->material, obs.collider->material);
                // A rebound slower than bounce_threshold becomes zero, so a resting body does not
                // hop forever. At a speed of -5 and a bounciness of 0.5 the rebound is 2.5, kept
                // only if it exceeds the threshold.
                at(v, axis) = std::fabs(vn) * e > bounce_threshold ? -vn * e : 0;
                Vec3 normal;
                // Points from the obstacle back towards the moving body.
                at(normal, axis) = s > 0 ? -1.0f : 1.0f;
                Vec3 other_v = obs.body ? obs.body->velocity : Vec3{};
                hits.push_back(
                    {pair_key(*own.collider, *obs.collider), own.collider, obs.collider});
                // Uses the velocity from before the bounce, so listeners can judge how hard the
                // impact was.
                info.push_back(
                    {obs.collider, &obs.collider->game_object(), normal, other_v - v_before});
            }
        }
    }
    rb.velocity = v;
    // A body that did not move leaves its transform unwritten.
    if (shift == Vec3{}) return;
    rb.transform().set_position(rb.transform().position() + shift);
    // Bodies moved later in this step collide with the new position.
    for (Entry& e : all)
        if (e.body == &rb) e.box = {e.box.min + shift, e.box.max + shift};
}

void Physics3D::step(float dt) {
    std::vector<Entry> all = gather();
    std::vector<Pair> hits;
    std::vector<Collision3D> info;
    std::vector<Ref<Rigidbody>> bodies(bodies_.begin(), bodies_.end());
    for (const Ref<Rigidbody>& rb : bodies)
        if (rb && !rb->is_kinematic) move_body(*rb, all, dt, hits, info);

    // Collision enters: pairs that touch now and did not on the last step.
    std::vector<Pair> touching;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // One pair can hit on several axes or from both bodies; the first hit speaks for all of
        // them.
        bool seen = std::any_of(touching.begin(), touching.end(),
                                [&](const Pair& p) { return p.key == hits[i].key; });
        if (seen) continue;
        touching.push_back(hits[i]);
        bool was = std::any_of(touching_.begin(), touching_.end(),
                               [&](const Pair& p) { return p.key == hits[i].key; });
        // Gravity presses a resting body into its support each step, so the pair keeps turning up
        // here and gives no second enter. A step without a hit ends the touch, and the next hit
        // counts as new.
        if (was) continue;
        Collision3D mine = info[i];
        deliver_collision(hits[i].a, mine);
        Collision3D theirs = mine;
        if (hits[i].a) {
            theirs.collider = hits[i].a.get();
            theirs.game_object = &hits[i].a->game_object();
        }
        // The other side sees the collision mirrored. For a body falling at 5 onto the ground, the
        // body hears normal (0, 1, 0) and relative velocity (0, 5, 0); the ground hears both
        // negated.
        theirs.normal = -mine.normal;
        theirs.relative_velocity = -mine.relative_velocity;
        deliver_collision(hits[i].b, theirs);
    }
    touching_ = std::move(touching);

    // Trigger overlaps, with the boxes where the bodies ended up.
    std::vector<Pair> now;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const Entry& a = all[i];
            const Entry& b = all[j];
            if (!a.collider->is_trigger && !b.collider->is_trigger) continue;
            // Scenery against scenery never triggers: at least one side needs a body, and
            // colliders of one body or one object ignore each other.
            if (!a.body && !b.body) continue;
            if (a.body == b.body || &a.collider->game_object() == &b.collider->game_object())
                continue;
            if (a.box.overlaps(b.box))
                now.push_back({pair_key(*a.collider, *b.collider), a.collider, b.collider});
        }
    // The new state is stored before any callback runs, and the loops below walk local lists.
    std::vector<Pair> before = std::move(triggers_);
    triggers_ = now;
    auto has = [](const std::vector<Pair>& v, std::uint64_t k) {
        return std::any_of(v.begin(), v.end(), [&](const Pair& p) { return p.key == k; });
    };
    for (const Pair& p : now)
        if (!has(before, p.key)) deliver_trigger(p, true);
    // A collider disabled since the last step is missing from now, so its partners get their exit
    // here too.
    for (const Pair& p : before)
        if (!has(now, p.key)) deliver_trigger(p, false);
}

void Physics3D::deliver_trigger(const Pair& p, bool enter) {
    for_each_listener(p.a, p.b, [&](Component& c) {
        enter ? c.on_trigger_enter(*p.b) : c.on_trigger_exit(*p.b);
    });
    for_each_listener(p.b, p.a, [&](Component& c) {
        enter ? c.on_trigger_enter(*p.a) : c.on_trigger_exit(*p.a);
    });
}

void Physics3D::deliver_collision(const Ref<Collider3D>& self, const Collision3D& col) {
    Ref<Collider3D> other = col.collider;
    for_each_listener(self, other, [&](Component& c) { c.on_collision_enter(col); });
}

RaycastHit3D Physics3D::raycast(Vec3 origin, Vec3 direction, float max_distance,
                                bool hit_triggers) const {
    RaycastHit3D best;
    Vec3 d = direction.normalized();
    // A zero direction hits nothing. Otherwise d has length 1, so the slab values below are
    // distances.
    if (d == Vec3{}) return best;
    for (Collider3D* c : colliders_) {
        if (c->is_trigger && !hit_triggers) continue;
        Bounds3D b = c->bounds();
        // Slabs: the ray is inside the box between the largest entry and the smallest exit.
        float enter = 0, leave = max_distance;
        bool hit = true;
        for (int axis = 0; axis < 3 && hit; ++axis) {
            float o = at(origin, axis), v = at(d, axis);
            float lo = at(b.min, axis), hi = at(b.max, axis);
            // A ray parallel to this pair of faces cannot be divided by v; it either runs between
            // them all the way or misses.
            if (std::fabs(v) < 1e-9f) {
                hit = o >= lo && o <= hi;
                continue;
            }
            float t1 = (lo - o) / v, t2 = (hi - o) / v;
            // Going in the negative direction swaps the faces: from 5 with v = -1, a box from 1 to
            // 3 gives 4 and 2, so it is entered at 2 and left at 4.
            if (t1 > t2) std::swap(t1, t2);
            enter = std::max(enter, t1);
            leave = std::min(leave, t2);
            hit = enter <= leave;
        }
        if (hit && (!best || enter < best.distance)) {
            best.collider = c;
            best.distance = enter;
            best.point = origin + d * enter;
        }
    }
    return best;
}

// Compares x and y alone, so colliders at every depth are returned, in registration order and
// triggers included. The test uses the enclosing bounds, so a turned box also answers at its empty
// corners.
std::vector<Collider3D*> Physics3D::colliders_at(Vec2 p) const {
    std::vector<Collider3D*> out;
    for (Collider3D* c : colliders_) {
        Bounds3D b = c->bounds();
        if (p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y) out.push_back(c);
    }
    return out;
}

}  // namespace engine
