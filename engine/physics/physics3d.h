#pragma once
// A small 3D layer of our own for the scripts' 3D trigger zones, box colliders and simple
// bodies: axis-aligned boxes (a rotated box counts by its bounding box), gravity, bounce by
// material and nothing else. Stepped in the same fixed step as the 2D world, in creation
// order, so it is deterministic.
//
// As in 2D, a contact needs a Rigidbody (kinematic or not) on at least one side; callbacks
// go to both colliders' objects and to the body's object of a child collider.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/module.h"
#include "engine/core/ref.h"

namespace engine {

class Rigidbody;
class Physics3D;
class Pointer3DSource;

enum class MaterialCombine { average, minimum, multiply, maximum };

struct PhysicMaterial {
    float bounciness = 0;
    MaterialCombine bounce_combine = MaterialCombine::average;
};

struct Bounds3D {
    Vec3 min, max;
    Vec3 center() const { return (min + max) * 0.5f; }
    bool overlaps(const Bounds3D& o, float slack = 0) const {
        return min.x < o.max.x + slack && o.min.x < max.x + slack && min.y < o.max.y + slack &&
               o.min.y < max.y + slack && min.z < o.max.z + slack && o.min.z < max.z + slack;
    }
};

class Collider3D : public Component {
  public:
    Collider3D() = default;
    Collider3D(const Collider3D& o)
        : Component(o), is_trigger(o.is_trigger), center(o.center), material(o.material) {}
    ~Collider3D() override;

    bool is_trigger = false;
    Vec3 center;  // in the object's local space
    PhysicMaterial material;

    virtual Bounds3D bounds() const = 0;
    Rigidbody* attached_rigidbody() const;

    void on_enable() override;
    void on_disable() override;

    std::uint32_t id() const { return id_; }

  private:
    friend class Physics3D;
    Physics3D* physics_ = nullptr;
    std::uint32_t id_ = 0;
};

class BoxCollider : public Collider3D {
    SNACK_CLASS(BoxCollider)
  public:
    Vec3 size{1, 1, 1};
    Bounds3D bounds() const override;
};

enum class ForceMode { force, impulse, velocity_change, acceleration };

class Rigidbody : public Component {
    SNACK_CLASS(Rigidbody)
  public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& o)
        : Component(o),
          use_gravity(o.use_gravity),
          is_kinematic(o.is_kinematic),
          freeze_rotation(o.freeze_rotation),
          mass(o.mass),
          velocity(o.velocity) {}
    ~Rigidbody() override;

    bool use_gravity = true;
    bool is_kinematic = false;
    bool freeze_rotation = false;  // bodies here never turn; kept for the scripts
    float mass = 1;
    Vec3 velocity;

    void add_force(Vec3 f, ForceMode mode = ForceMode::force);

    void on_enable() override;
    void on_disable() override;

  private:
    friend class Physics3D;
    Physics3D* physics_ = nullptr;
    Vec3 pending_force_;
};

struct Collision3D {
    Collider3D* collider = nullptr;  // the other collider
    GameObject* game_object = nullptr;
    Vec3 normal;             // from the other collider towards this one
    Vec3 relative_velocity;  // the other side's velocity minus this one's
};

struct RaycastHit3D {
    Collider3D* collider = nullptr;
    Vec3 point;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics3D : public Module {
  public:
    Physics3D();
    ~Physics3D() override;
    static Physics3D& get();

    Vec3 gravity{0, -9.81f, 0};
    // Below this speed an impact does not bounce.
    float bounce_threshold = 2.0f;

    void step(float dt);
    void on_fixed_step(double dt) override;

    // Colliders whose box holds the point in x and y (any depth), for the pointer.
    std::vector<Collider3D*> colliders_at(Vec2 point) const;
    // The nearest box along the ray (a box holding the origin is hit at distance 0). The
    // camera looks along +z, so a ray from a pointer is (x, y, camera z) towards (0, 0, 1).
    RaycastHit3D raycast(Vec3 origin, Vec3 direction, float max_distance = 1e6f,
                         bool hit_triggers = true) const;

    // --- used by colliders and bodies ---
    void add(Collider3D& c);
    void remove(Collider3D& c);
    void add(Rigidbody& rb);
    void remove(Rigidbody& rb);
    std::uint32_t next_id() { return ++last_id_; }

  private:
    struct Entry {
        Collider3D* collider;
        Rigidbody* body;
        Bounds3D box;
    };
    struct Pair {
        std::uint64_t key;
        Ref<Collider3D> a, b;
    };
    std::vector<Entry> gather() const;
    void move_body(Rigidbody& rb, std::vector<Entry>& all, float dt, std::vector<Pair>& hits,
                   std::vector<Collision3D>& hit_info);
    void deliver_trigger(const Pair& p, bool enter);
    void deliver_collision(const Ref<Collider3D>& self, const Collision3D& c);

    std::vector<Collider3D*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Pair> triggers_;
    std::vector<Pair> touching_;
    std::uint32_t last_id_ = 0;
    std::unique_ptr<Pointer3DSource> pointer_;
};

}  // namespace engine
