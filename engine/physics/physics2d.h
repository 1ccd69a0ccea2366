#pragma once
// The 2D physics world of the running game: one Box2D world, stepped after the components'
// fixed_update in every fixed step (none run while the time scale is 0, so the world stands
// still). Contacts are recorded during the step and delivered afterwards, so callbacks may
// destroy, deactivate or re-parent objects and switch colliders freely.
//
// A contact needs a body (Rigidbody2D of any type) on at least one side: two colliders that
// both sit on static bodies of their own never touch, so trigger zones do not fire against
// the scenery they overlap. A kinematic body does fire triggers against static colliders and
// other kinematic bodies.
//
// Contact callbacks go to the components of both colliders' objects, and also of the body's
// object when the collider is on a child of it; disabled components hear them too, inactive
// objects do not.

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/module.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/contact_recorder.h"

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class Rigidbody2D;
class WheelJoint2D;
class Pointer2DSource;

// Layer 2 is skipped by default queries and by the pointer.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
inline constexpr int kAllLayers = ~0;

// What a query passes over besides the layers it is not asked about: trigger colliders, and
// every collider on one object and the objects under it (a vehicle looking for the ground
// beneath itself must not find its own wheels).
struct QueryFilter2D {
    bool hit_triggers = true;
    const GameObject* ignore = nullptr;
};

// Where the time of the physics steps went, while measuring (for the benchmarks).
struct PhysicsCosts2D {
    long long steps = 0;
    double box2d_seconds = 0;     // inside Box2D's own step
    double layer_seconds = 0;     // bringing the world up to date, poses back, contacts out
    double callback_seconds = 0;  // the scripts' contact callbacks
};

class Physics2D : public Module {
  public:
    Physics2D();
    ~Physics2D() override;

    // The world of the current engine, created on first use.
    static Physics2D& get();

    Vec2 gravity() const;
    void set_gravity(Vec2 g);
    // Whether ray casts and point queries report trigger colliders.
    bool queries_hit_triggers = true;

    // The first collider along the ray. Colliders that contain the origin are not reported,
    // except for a zero direction or distance, which asks which collider holds the point.
    RaycastHit2D raycast(Vec2 origin, Vec2 direction,
                         float distance = std::numeric_limits<float>::infinity(),
                         int layer_mask = kDefaultRaycastLayers);
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, int layer_mask,
                         const QueryFilter2D& filter);
    Collider2D* overlap_point(Vec2 point, int layer_mask = kDefaultRaycastLayers);
    std::vector<Collider2D*> overlap_point_all(Vec2 point, int layer_mask = kDefaultRaycastLayers);

    // One physics step: bring bodies up to date, step, write poses back, deliver contacts.
    void step(float dt);
    // Brings the world up to date with the scene (new colliders, moved objects) without
    // stepping; queries call it.
    void sync();

    // Starts adding up where the steps' time goes (and clears what was added before).
    void measure_costs(bool on) {
        measuring_ = on;
        costs_ = {};
    }
    const PhysicsCosts2D& costs() const { return costs_; }

    void on_fixed_step(double dt) override;
    void on_scene_unloaded(Scene& s) override;

    // --- used by bodies, colliders and joints ---
    b2World& world() { return *world_; }
    b2Body* ground_body();
    std::uint32_t next_collider_id() { return ++last_id_; }
    void add_body(Rigidbody2D& rb);
    void remove_body(Rigidbody2D& rb);
    void add_collider(Collider2D& c);
    void remove_collider(Collider2D& c);
    void mark_dirty(Collider2D& c);
    void add_joint(WheelJoint2D& j);
    void remove_joint(WheelJoint2D& j);
    // Called before a collider's fixtures are destroyed.
    void forget_fixtures(const Collider2D& c, bool report_exits = true);
    // Colliders under a body that became live or went away re-attach before the next step.
    void reattach_tree(GameObject& root);
    std::size_t body_count() const { return bodies_.size(); }
    // Wakes the dynamic bodies that a moved or new static shape overlaps: Box2D never
    // looks at a contact between a static and a sleeping body.
    void wake_around(b2Body* moved);
    // Off while components tear down without their objects (no callbacks can go out then).
    void set_listening(bool on);

  private:
    void sync_world(bool stepping, float dt);
    void attach_pending();
    void track_kinematic_triggers();
    void deliver();
    void deliver_side(const ContactRecord& r, bool side_a);

    std::unique_ptr<b2World> world_;
    ContactRecorder recorder_;
    b2Body* ground_ = nullptr;
    std::uint32_t last_id_ = 0;
    std::vector<Rigidbody2D*> bodies_;
    bool bodies_unsorted_ = false;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> dirty_;
    std::vector<WheelJoint2D*> joints_;
    struct FixturePair {
        b2Fixture* a;
        b2Fixture* b;
        bool operator==(const FixturePair&) const = default;
    };
    std::vector<FixturePair> kinematic_touches_;
    std::uint64_t settled_at_ = 0;  // transform change stamp when the world last matched
    bool measuring_ = false;
    PhysicsCosts2D costs_;
    double callback_seconds_ = 0;
    std::unique_ptr<Pointer2DSource> pointer_;
};

}  // namespace engine
