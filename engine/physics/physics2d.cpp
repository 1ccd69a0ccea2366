/*
 * Keeps one Box2D world in step with the scene and turns its contacts into component callbacks.
 * Bodies, colliders and joints register themselves, and a collider that needs new fixtures waits
 * in dirty_ until the next sync. A step syncs the world from the transforms, runs Box2D, writes
 * the poses back, looks for kinematic trigger overlaps and only then delivers what recorder_ has
 * gathered. Ray casts and point queries run the same sync first, so they see objects moved since
 * the last step. The order matters: callbacks run last because they may change the very lists and
 * fixtures the earlier stages walk.
 */
#include "engine/physics/physics2d.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/input/pointer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_pointer.h"
#include "engine/physics/pose2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"

namespace engine {
namespace {

// Solver passes per step: more of them make stacks and joints firmer, at a cost that grows with
// the number of contacts.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kLongestRay = 1e5f;

// The fixture's user data holds its collider's address. A fixture without one gives null, which
// the queries below skip.
Collider2D* collider_of(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Removes every occurrence and does nothing when there is none. The others keep their order, so
// bodies_ stays sorted by depth after a removal and needs no new sort.
template <class T>
void erase_one(std::vector<T*>& v, T* p) {
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
}

}  // namespace

Transform* Collision2D::transform() const {
    return game_object ? &game_object->transform() : nullptr;
}
Rigidbody2D* RaycastHit2D::rigidbody() const {
    return collider ? collider->attached_rigidbody() : nullptr;
}
Transform* RaycastHit2D::transform() const {
    return collider ? &collider->transform() : nullptr;
}

// The recorder serves as both contact and destruction listener. PointerHitSources gets a plain
// pointer while pointer_ keeps ownership, so the destructor must unregister it first.
Physics2D::Physics2D() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    world_->SetContactListener(&recorder_);
    world_->SetDestructionListener(&recorder_);
    pointer_ = std::make_unique<Pointer2DSource>(*this);
    PointerHitSources::add(pointer_.get());
}

// Joints go first, then colliders, then bodies, because Box2D destroys a body's fixtures and
// joints along with it. Copies of the lists are walked so that a call that unregisters its object
// cannot upset the loop. Clearing physics_ keeps components that live longer from reaching back
// here.
Physics2D::~Physics2D() {
    PointerHitSources::remove(pointer_.get());
    for (WheelJoint2D* j : std::vector<WheelJoint2D*>(joints_)) {
        j->release();
        j->physics_ = nullptr;
    }
    for (Collider2D* c : std::vector<Collider2D*>(colliders_)) {
        c->detach();
        c->physics_ = nullptr;
    }
    for (Rigidbody2D* rb : std::vector<Rigidbody2D*>(bodies_)) {
        rb->release_body();
        rb->physics_ = nullptr;
    }
    world_->SetContactListener(nullptr);
    // Done by hand because recorder_ is declared after world_ and would otherwise be destroyed
    // before the world that still points to it.
    world_.reset();
}

Physics2D& Physics2D::get() {
    return Engine::current().ensure_module<Physics2D>();
}

Vec2 Physics2D::gravity() const {
    return from_b2(world_->GetGravity());
}

// A sleeping body is not integrated and would hang where it is under the new gravity, so every
// body that can move is woken.
void Physics2D::set_gravity(Vec2 g) {
    world_->SetGravity(to_b2(g));
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        b->SetAwake(b->GetType() != b2_staticBody);
}

void Physics2D::set_listening(bool on) {
    world_->SetContactListener(on ? &recorder_ : nullptr);
}

// Works on the broad phase's boxes alone, which Box2D keeps slightly enlarged, so a body that is
// merely close may be woken too. That costs a little time but misses no real overlap. Every child
// is queried because each piece of a chain has its own box.
void Physics2D::wake_around(b2Body* moved) {
    struct Wake : b2QueryCallback {
        b2Body* self;
        bool ReportFixture(b2Fixture* f) override {
            b2Body* b = f->GetBody();
            if (b != self && b->GetType() == b2_dynamicBody && !b->IsAwake()) b->SetAwake(true);
            return true;
        }
    } wake;
    wake.self = moved;
    for (b2Fixture* f = moved->GetFixtureList(); f; f = f->GetNext())
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
            world_->QueryAABB(&wake, f->GetAABB(i));
}

// Made on first request; a default b2BodyDef is a static body at the origin. The world owns it, so
// ground_ must be reset whenever the world is replaced.
b2Body* Physics2D::ground_body() {
    if (!ground_) {
        b2BodyDef def;
        ground_ = world_->CreateBody(&def);
    }
    return ground_;
}

// ---------------------------------------------------------------- registry

void Physics2D::add_body(Rigidbody2D& rb) {
    bodies_.push_back(&rb);
    // Sorting waits for the next sync, so adding many bodies at once costs one sort.
    bodies_unsorted_ = true;
}

void Physics2D::remove_body(Rigidbody2D& rb) {
    erase_one(bodies_, &rb);
}

void Physics2D::add_collider(Collider2D& c) {
    if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end())
        colliders_.push_back(&c);
    // Runs even for a collider already in the list: adding it again still asks for a fresh attach.
    mark_dirty(c);
}

void Physics2D::remove_collider(Collider2D& c) {
    erase_one(colliders_, &c);
    // A collider left in dirty_ would be attached by the next sync although it is no longer
    // registered.
    erase_one(dirty_, &c);
}

void Physics2D::mark_dirty(Collider2D& c) {
    if (std::find(dirty_.begin(), dirty_.end(), &c) == dirty_.end()) dirty_.push_back(&c);
}

void Physics2D::add_joint(WheelJoint2D& j) {
    if (std::find(joints_.begin(), joints_.end(), &j) == joints_.end()) joints_.push_back(&j);
}

void Physics2D::remove_joint(WheelJoint2D& j) {
    erase_one(joints_, &j);
}

void Physics2D::reattach_tree(GameObject& root) {
    for (Collider2D* c : colliders_)
        if (c->transform().is_child_of(root.transform())) mark_dirty(*c);
}

// kinematic_touches_ holds bare fixture pointers, so pairs with this collider must go while its
// fixtures still exist. The exit is recorded here because the next comparison in
// track_kinematic_triggers will no longer know the pair.
void Physics2D::forget_fixtures(const Collider2D& c, bool report_exits) {
    if (kinematic_touches_.empty()) return;
    const auto& fx = c.fixtures();
    auto mine = [&](b2Fixture* f) { return std::find(fx.begin(), fx.end(), f) != fx.end(); };
    std::vector<FixturePair> keep;
    for (const FixturePair& p : kinematic_touches_) {
        if (mine(p.a) || mine(p.b)) {
            if (report_exits) recorder_.touch(p.a, p.b, false);
        } else
            keep.push_back(p);
    }
    kinematic_touches_ = std::move(keep);
}

// ---------------------------------------------------------------- stepping

void Physics2D::attach_pending() {
    // The list is swapped out before it is walked, so attach may mark colliders dirty without
    // disturbing the loop; the outer loop then picks those up.
    while (!dirty_.empty()) {
        std::vector<Collider2D*> list;
        list.swap(dirty_);
        for (Collider2D* c : list) {
            Rigidbody2D* rb = nullptr;
            // The nearest body wins, starting at the collider's own object and going up.
            // Components without a live b2Body are passed over, and rb stays null when no ancestor
            // has one.
            for (Transform* t = &c->transform(); t && !rb; t = t->parent())
                for (auto* r : t->game_object().get_components<Rigidbody2D>())
                    if (r->body()) {
                        rb = r;
                        break;
                    }
            c->attach(*this, rb);
        }
    }
}

void Physics2D::sync_world(bool stepping, float dt) {
    attach_pending();
    // Smaller depths come first, so in step() a parent's pose is written before its child's and
    // does not carry the child away afterwards. The stable sort keeps registration order among
    // equals.
    if (bodies_unsorted_) {
        std::stable_sort(bodies_.begin(), bodies_.end(),
                         [](Rigidbody2D* a, Rigidbody2D* b) { return a->depth() < b->depth(); });
        bodies_unsorted_ = false;
    }
    // When no transform changed anywhere since the world last matched the scene, no body or
    // collider can be out of step with its object: only frozen axes need holding. A frame
    // where nothing but the bodies moved costs no walk over the colliders.
    const bool unmoved = Transform::stamp_now() == settled_at_;
    for (Rigidbody2D* rb : bodies_)
        if (!unmoved || (rb->constraints() & constraints2d::freeze_position))
            rb->sync_from_transform(stepping, dt);
    if (!unmoved)
        for (Collider2D* c : colliders_)
            if (!c->follow_object()) {
                mark_dirty(*c);
                // The sort above has already run, so this takes effect at the next sync.
                bodies_unsorted_ = true;  // re-parented, maybe
            }
    // Attaches the colliders marked just above. Masses come after this, since adding or removing
    // fixtures changes what a body weighs, and joints come last, when the bodies are complete.
    attach_pending();
    for (Rigidbody2D* rb : bodies_)
        if (rb->mass_dirty_) rb->apply_mass();
    for (WheelJoint2D* j : joints_)
        j->sync();
    // Read at the end, so transform changes made during the sync itself do not count as new ones
    // next time.
    settled_at_ = Transform::stamp_now();
}

void Physics2D::sync() {
    sync_world(false, 0);
}

void Physics2D::on_fixed_step(double dt) {
    step(static_cast<float>(dt));
}

void Physics2D::step(float dt) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point t0, t1, t2;
    if (measuring_) t0 = Clock::now();
    sync_world(true, dt);
    if (measuring_) t1 = Clock::now();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    if (measuring_) t2 = Clock::now();
    for (Rigidbody2D* rb : bodies_)
        rb->sync_to_transform();
    // The poses just written are the world's own: the next step need not look at them.
    settled_at_ = Transform::stamp_now();
    // Must come after the poses are settled and before deliver(), so that these overlaps go out in
    // the same step as Box2D's own contacts.
    track_kinematic_triggers();
    deliver();
    if (!measuring_) return;
    auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    ++costs_.steps;
    costs_.box2d_seconds += seconds(t2 - t1);
    // Callbacks run inside deliver(), so their time is taken out again. With 1 ms of syncing, 4 ms
    // after the Box2D step and 3 ms of callbacks, the layer is charged 2 ms.
    costs_.layer_seconds += seconds((t1 - t0) + (Clock::now() - t2)) - callback_seconds_;
    costs_.callback_seconds += callback_seconds_;
    callback_seconds_ = 0;
}

// Box2D makes no contacts between two bodies that are both not dynamic; a kinematic body
// still fires triggers against static colliders and other kinematic bodies, so those
// overlaps are found here.
void Physics2D::track_kinematic_triggers() {
    std::vector<FixturePair> now;
    struct Query : b2QueryCallback {
        b2Fixture* f = nullptr;
        int child = 0;
        std::vector<FixturePair>* out = nullptr;
        bool ReportFixture(b2Fixture* g) override {
            b2Body* gb = g->GetBody();
            b2Body* fb = f->GetBody();
            // Pairs with a dynamic body are left to Box2D, which makes real contacts for them.
            if (gb == fb || gb->GetType() == b2_dynamicBody) return true;
            if (!f->IsSensor() && !g->IsSensor()) return true;
            // Two kinematic bodies find each other from both sides. Only the find from the lower
            // address is kept, which avoids a double entry and fixes the order within the pair;
            // FixturePair's comparison depends on that order from one step to the next.
            if (gb->GetType() == b2_kinematicBody && gb < fb) return true;  // found from there
            FixturePair p{f, g};
            // The same pair can come up again through another child of f or g.
            if (std::find(out->begin(), out->end(), p) != out->end()) return true;
            for (int j = 0; j < g->GetShape()->GetChildCount(); ++j)
                if (b2TestOverlap(f->GetAABB(child), g->GetAABB(j)) &&
                    b2TestOverlap(f->GetShape(), child, g->GetShape(), j, fb->GetTransform(),
                                  gb->GetTransform())) {
                    out->push_back(p);
                    break;
                }
            return true;
        }
    } query;
    query.out = &now;
    for (Rigidbody2D* rb : bodies_) {
        if (rb->body_type() != RigidbodyType2D::kinematic || !rb->body()) continue;
        for (b2Fixture* f = rb->body()->GetFixtureList(); f; f = f->GetNext())
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                query.f = f;
                query.child = i;
                world_->QueryAABB(&query, f->GetAABB(i));
            }
    }
    if (now.empty() && kinematic_touches_.empty()) return;
    // Compares last step's pairs with this step's. If A and B overlapped before and B and C do
    // now, A gets an exit, B hears nothing and C gets an enter.
    for (const FixturePair& p : kinematic_touches_)
        if (std::find(now.begin(), now.end(), p) == now.end()) recorder_.touch(p.a, p.b, false);
    for (const FixturePair& p : now)
        if (std::find(kinematic_touches_.begin(), kinematic_touches_.end(), p) ==
            kinematic_touches_.end())
            recorder_.touch(p.a, p.b, true);
    kinematic_touches_ = std::move(now);
}

// take() empties the recorder before the walk, so records made by callbacks land in a new list.
// The limit of eight rounds stops callbacks that keep switching colliders from holding the step
// forever; what remains waits for the next delivery.
void Physics2D::deliver() {
    // Callbacks that switch colliders off make exit records; those go out in a further round.
    for (int round = 0; round < 8 && !recorder_.empty(); ++round)
        for (const ContactRecord& r : recorder_.take()) {
            deliver_side(r, true);
            deliver_side(r, false);
        }
}

// Tells one side of a record about the other. The record is written from a towards b, so the
// values are turned to suit the listener, and trigger callbacks get just the other collider.
void Physics2D::deliver_side(const ContactRecord& r, bool side_a) {
    const Ref<Collider2D>& self = side_a ? r.a : r.b;
    const Ref<Collider2D>& other = side_a ? r.b : r.a;
    // Either collider may have been destroyed since the record was made, perhaps by an earlier
    // callback of the same round.
    if (!self || !other) return;
    Collision2D col;
    if (!r.trigger) {
        col.collider = other.get();
        col.own_collider = self.get();
        col.game_object = &other->game_object();
        col.rigidbody = other->attached_rigidbody();
        col.contact_count = r.point_count;
        // Each side gets a normal pointing from the other collider towards itself. With b resting
        // on a, the record holds (0, 1): a hears (0, -1) and b hears (0, 1).
        Vec2 n = side_a ? -r.normal : r.normal;
        for (int i = 0; i < r.point_count; ++i)
            col.contacts[static_cast<std::size_t>(i)] = {r.points[static_cast<std::size_t>(i)], n};
        // Always the other's velocity minus the listener's own. If b falls at 5 onto a resting a,
        // the record holds (0, -5); a hears that and b hears (0, 5).
        col.relative_velocity = side_a ? r.relative_velocity : -r.relative_velocity;
    }
    Ref<GameObject> targets[2] = {&self->game_object(), side_a ? r.body_a : r.body_b};
    // The callbacks are the scripts' time, not the layer's.
    auto started =
        measuring_ ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    // Adds the time in its destructor, so the early return inside the loop is measured as well.
    struct Count {
        bool on;
        std::chrono::steady_clock::time_point from;
        double& into;
        ~Count() {
            if (on)
                into +=
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        }
    } count{measuring_, started, callback_seconds_};
    for (const Ref<GameObject>& target : targets) {
        if (!target) continue;
        // A callback may add or remove components, so the loop walks its own list of references,
        // not the object's.
        std::vector<Ref<Component>> comps;
        comps.reserve(target->components().size());
        for (auto& c : target->components())
            comps.emplace_back(c.get());
        for (const Ref<Component>& c : comps) {
            // Checked before every call, since the previous callback may have destroyed any of the
            // three.
            if (!self || !other || !target) return;
            if (!c || c->destroying() || !target->active_in_hierarchy() || target->destroying())
                continue;
            if (r.trigger) {
                if (r.begin)
                    c->on_trigger_enter_2d(*other);
                else
                    c->on_trigger_exit_2d(*other);
            } else if (r.begin) {
                c->on_collision_enter_2d(col);
            } else {
                c->on_collision_exit_2d(col);
            }
        }
    }
}

void Physics2D::on_scene_unloaded(Scene&) {
    // Drops undelivered records but leaves touching_ alone, because objects that survive the
    // unload may still be in contact.
    recorder_.take();
    if (!bodies_.empty() || !colliders_.empty() || !joints_.empty()) return;
    // Nothing of the old scene is left: start the next one from a clean world.
    Vec2 g = gravity();
    // The pairs, the recorder's state and the ground body all refer to the old world, so they are
    // dropped before it is replaced. Gravity is carried over, and the listeners must be set again
    // on the new world.
    kinematic_touches_.clear();
    recorder_.clear();
    ground_ = nullptr;
    world_ = std::make_unique<b2World>(to_b2(g));
    world_->SetContactListener(&recorder_);
    world_->SetDestructionListener(&recorder_);
}

// ---------------------------------------------------------------- queries

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, int layer_mask) {
    return raycast(origin, direction, distance, layer_mask,
                   QueryFilter2D{.hit_triggers = queries_hit_triggers});
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, int layer_mask,
                                const QueryFilter2D& filter) {
    sync();
    RaycastHit2D hit;
    auto passed_over = [&filter](const Collider2D& c) {
        return filter.ignore && c.transform().is_child_of(filter.ignore->transform());
    };
    // Box2D cannot cast a ray of no length, so this case becomes a point query. The first collider
    // that passes the filter is taken, and its point is the origin.
    if (direction.sqr_length() == 0 || distance <= 0) {
        for (Collider2D* c : overlap_point_all(origin, layer_mask)) {
            if ((c->is_trigger() && !filter.hit_triggers) || passed_over(*c)) continue;
            hit.collider = c;
            hit.point = origin;
            break;
        }
        return hit;
    }
    // The default distance is infinite, which would give an end point Box2D cannot use.
    float len = std::min(distance, kLongestRay);
    Vec2 end = origin + direction.normalized() * len;
    struct Cast : b2RayCastCallback {
        RaycastHit2D* hit;
        int mask;
        bool triggers;
        const Transform* ignore;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n,
                            float fraction) override {
            Collider2D* c = collider_of(f);
            // Returning -1 makes Box2D act as if the fixture were not there.
            if (!c || !(mask & layer_bit(c->game_object().layer))) return -1;
            if (f->IsSensor() && !triggers) return -1;
            if (ignore && c->transform().is_child_of(*ignore)) return -1;
            hit->collider = c;
            hit->point = from_b2(p);
            hit->normal = from_b2(n);
            hit->fraction = fraction;
            // Cuts the ray off at this hit, so a later report can only be nearer. After hits at
            // 0.6 and then 0.2, the one at 0.2 stands, and a fixture at 0.8 is no longer reported.
            return fraction;
        }
    } cast;
    cast.hit = &hit;
    cast.mask = layer_mask;
    cast.triggers = filter.hit_triggers;
    cast.ignore = filter.ignore ? &filter.ignore->transform() : nullptr;
    world_->RayCast(&cast, to_b2(origin), to_b2(end));
    // The fraction refers to the shortened ray: with a distance of 50 and a fraction of 0.2, the
    // hit is 10 away.
    if (hit) hit.distance = hit.fraction * len;
    return hit;
}

std::vector<Collider2D*> Physics2D::overlap_point_all(Vec2 point, int layer_mask) {
    sync();
    struct Query : b2QueryCallback {
        b2Vec2 p;
        int mask;
        bool triggers;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = collider_of(f);
            if (!c || !(mask & layer_bit(c->game_object().layer))) return true;
            if (f->IsSensor() && !triggers) return true;
            // A collider with several fixtures is listed once, however many of them hold the
            // point.
            if (std::find(found.begin(), found.end(), c) != found.end()) return true;
            // The box query yields only candidates; this is the exact test. Edge and chain shapes
            // have no inside in Box2D and never pass it.
            if (f->TestPoint(p)) found.push_back(c);
            return true;
        }
    } q;
    q.p = to_b2(point);
    q.mask = layer_mask;
    q.triggers = queries_hit_triggers;
    b2AABB box;
    // A small margin around the point gives the broad phase a box with some area.
    box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
    world_->QueryAABB(&q, box);
    return q.found;
}

// With several colliders on the point, the one Box2D's tree reports first is returned, so the
// choice follows neither depth nor layer.
Collider2D* Physics2D::overlap_point(Vec2 point, int layer_mask) {
    auto all = overlap_point_all(point, layer_mask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
