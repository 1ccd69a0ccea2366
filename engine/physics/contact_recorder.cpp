/*
 * Turns Box2D's callbacks for single fixtures into one begin and one end record per pair of
 * colliders. A collider can own several fixtures, so touching_ counts the contacts open for each
 * pair, and touch() appends to records_ only when that count leaves or returns to zero.
 */
#include "engine/physics/contact_recorder.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"

namespace engine {
namespace {

Collider2D* collider_of(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// The object of the collider's body when that body sits on a parent of the collider.
// A body being torn down has left its object already: then there is none to name.
GameObject* body_object(Collider2D& c) {
    Rigidbody2D* rb = c.attached_rigidbody();
    GameObject* owner = rb ? rb->game_object_or_null() : nullptr;
    if (!owner || owner == c.game_object_or_null()) return nullptr;
    return owner;
}

// The smaller id goes in the high half, so the order of the fixtures doesn't matter: ids 7 and 3
// give (3 << 32) | 7 both ways.
std::uint64_t pair_key(const Collider2D& a, const Collider2D& b) {
    std::uint64_t x = a.id(), y = b.id();
    return x < y ? (x << 32) | y : (y << 32) | x;
}

Vec2 to_vec(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) {
    touch(contact->GetFixtureA(), contact->GetFixtureB(), true, contact);
}

void ContactRecorder::EndContact(b2Contact* contact) {
    touch(contact->GetFixtureA(), contact->GetFixtureB(), false);
}

// Box2D calls this when destroying a body takes its joints along; the owner must drop its pointer
// then.
void ContactRecorder::SayGoodbye(b2Joint* joint) {
    if (auto* j = reinterpret_cast<WheelJoint2D*>(joint->GetUserData().pointer)) j->forget_joint();
}

void ContactRecorder::touch(b2Fixture* fa, b2Fixture* fb, bool begin, b2Contact* contact) {
    Collider2D* a = collider_of(fa);
    Collider2D* b = collider_of(fb);
    if (!a || !b || a == b) return;
    std::uint64_t key = pair_key(*a, *b);
    if (begin) {
        if (touching_[key]++ > 0) return;
    } else {
        auto it = touching_.find(key);
        // An end without a counted begin is ignored, so the count can't fall below zero.
        if (it == touching_.end()) return;
        if (--it->second > 0) return;
        touching_.erase(it);
    }
    ContactRecord r;
    r.begin = begin;
    r.trigger = fa->IsSensor() || fb->IsSensor();
    r.a = a;
    r.b = b;
    r.body_a = body_object(*a);
    r.body_b = body_object(*b);
    // Ends carry no contact, and sensors produce no manifold, so those records keep their default
    // points and velocity.
    if (begin && contact && !r.trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        int n = contact->GetManifold()->pointCount;
        r.point_count = n < 0 ? 0 : (n > 2 ? 2 : n);
        r.normal = to_vec(wm.normal);
        b2Vec2 at(0, 0);
        for (int i = 0; i < r.point_count; ++i) {
            r.points[static_cast<std::size_t>(i)] = to_vec(wm.points[i]);
            at += wm.points[i];
        }
        // Velocities are taken at the mean contact point: (1, 0) and (3, 0) give (2, 0).
        if (r.point_count > 0) at *= 1.0f / static_cast<float>(r.point_count);
        b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(at);
        b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(at);
        // Velocity of b as seen from a, with spin included by the point lookup.
        r.relative_velocity = to_vec(vb - va);
    }
    records_.push_back(std::move(r));
}

}  // namespace engine
