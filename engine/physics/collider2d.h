#pragma once
// 2D colliders. A collider's shape lives on the body of the nearest Rigidbody2D on its object
// or a parent (in that body's frame, so a child collider moves with the body); without one it
// sits on a static body of its own object. Changing a property, the object's scale or a child's
// place under its body rebuilds the shape before the next physics step.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Physics2D;
class Rigidbody2D;

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;
};

// Maps the collider object's local coordinates into the frame of the body it is attached to.
struct ShapeFrame {
    float a = 1, b = 0, c = 0, d = 1;  // columns: image of local x (a, b) and local y (c, d)
    Vec2 t;
    Vec2 map(Vec2 p) const { return {a * p.x + c * p.y + t.x, b * p.x + d * p.y + t.y}; }
    // Largest stretch of a unit length (for circle radii).
    float max_scale() const;
    bool operator==(const ShapeFrame&) const = default;
};

class Collider2D : public Component {
  public:
    Collider2D() = default;
    Collider2D(const Collider2D& o);
    ~Collider2D() override;

    bool is_trigger() const { return is_trigger_; }
    void set_is_trigger(bool on);
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 o);
    const PhysicsMaterial2D& material() const { return material_; }
    void set_material(const PhysicsMaterial2D& m);

    // The body this collider's shape is on (nullptr when it sits on a static body of its own).
    Rigidbody2D* attached_rigidbody() const { return rigidbody_; }
    // True when the world point lies inside the shape as it is in the physics world now.
    bool overlap_point(Vec2 world_point) const;
    // World-space box around the shape; false when it has none.
    bool bounds(Vec2& min, Vec2& max) const;

    void on_enable() override;
    void on_disable() override;

    // --- used by the physics layer ---
    std::uint32_t id() const { return id_; }
    b2Body* body() const { return body_; }
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    // Builds the fixtures on the given body (its own static body when rb is nullptr).
    void attach(Physics2D& world, Rigidbody2D* rb);
    // Removes the fixtures (and the own static body).
    void detach();
    // Before a step: moves the own static body after the object. False when the shape must
    // be rebuilt (the object's scale or its place under the body changed, or it was
    // re-parented). Costs a walk up the parents' change stamps when nothing moved.
    bool follow_object();

  protected:
    // Adds the collider's shapes, mapped by the frame; returns false (after a warning) when
    // the declared geometry is unusable.
    virtual bool make_shapes(const ShapeFrame& f,
                             std::vector<std::unique_ptr<b2Shape>>& out) const = 0;
    // Re-applies the collider after a property change.
    void changed();
    // Warns once per collider until its geometry is usable again.
    void warn_bad(const char* what) const;

  private:
    friend class Physics2D;
    ShapeFrame frame_for(const Rigidbody2D* rb) const;

    bool is_trigger_ = false;
    Vec2 offset_;
    PhysicsMaterial2D material_;

    Physics2D* physics_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;
    const Transform* transform_ = nullptr;  // this object's, kept for the per-step checks
    b2Body* body_ = nullptr;
    bool own_body_ = false;
    std::vector<b2Fixture*> fixtures_;
    std::uint32_t id_ = 0;
    ShapeFrame built_frame_;
    Vec3 built_scale_;
    Transform* built_parent_ = nullptr;
    Vec3 synced_position_;  // last pose given to the own static body
    Quat synced_rotation_;
    std::uint64_t seen_at_ = 0;  // transform change stamp when the pose was last checked
    mutable bool warned_ = false;
    bool kinematic_quiet_ = false;  // tearing down: no exit records
};

class BoxCollider2D : public Collider2D {
    SNACK_CLASS(BoxCollider2D)
  public:
    Vec2 size() const { return size_; }
    void set_size(Vec2 s);

  protected:
    bool make_shapes(const ShapeFrame& f,
                     std::vector<std::unique_ptr<b2Shape>>& out) const override;

  private:
    Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
    SNACK_CLASS(CircleCollider2D)
  public:
    float radius() const { return radius_; }
    void set_radius(float r);

  protected:
    bool make_shapes(const ShapeFrame& f,
                     std::vector<std::unique_ptr<b2Shape>>& out) const override;

  private:
    float radius_ = 0.5f;
};

// Any simple polygon; concave or large outlines are split into triangles.
class PolygonCollider2D : public Collider2D {
    SNACK_CLASS(PolygonCollider2D)
  public:
    const std::vector<Vec2>& points() const { return points_; }
    void set_points(std::vector<Vec2> pts);

  protected:
    bool make_shapes(const ShapeFrame& f,
                     std::vector<std::unique_ptr<b2Shape>>& out) const override;

  private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// An open line of segments, such as hilly ground.
class EdgeCollider2D : public Collider2D {
    SNACK_CLASS(EdgeCollider2D)
  public:
    const std::vector<Vec2>& points() const { return points_; }
    void set_points(std::vector<Vec2> pts);

  protected:
    bool make_shapes(const ShapeFrame& f,
                     std::vector<std::unique_ptr<b2Shape>>& out) const override;

  private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
