#pragma once
// A 2D physics body on a scene object. Angles are degrees (angular velocity in degrees per
// second) and lengths are the scene's units. Before each physics step a body whose object was
// moved by a script or a tween follows it; after the step a moving body writes its position
// and z rotation back to the object.

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

class b2Body;

namespace engine {

class Collider2D;
class Physics2D;

enum class RigidbodyType2D { dynamic, kinematic, static_ };
enum class ForceMode2D { force, impulse };

namespace constraints2d {
inline constexpr unsigned none = 0;
inline constexpr unsigned freeze_position_x = 1;
inline constexpr unsigned freeze_position_y = 2;
inline constexpr unsigned freeze_position = 3;
inline constexpr unsigned freeze_rotation = 4;
inline constexpr unsigned freeze_all = 7;
}  // namespace constraints2d

class Rigidbody2D : public Component {
    SNACK_CLASS(Rigidbody2D)
  public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& o);
    ~Rigidbody2D() override;

    RigidbodyType2D body_type() const { return type_; }
    void set_body_type(RigidbodyType2D t);
    bool is_kinematic() const { return type_ == RigidbodyType2D::kinematic; }
    void set_is_kinematic(bool k) {
        set_body_type(k ? RigidbodyType2D::kinematic : RigidbodyType2D::dynamic);
    }

    float mass() const { return mass_; }
    void set_mass(float m);
    float gravity_scale() const { return gravity_scale_; }
    void set_gravity_scale(float g);
    float drag() const { return drag_; }
    void set_drag(float d);
    float angular_drag() const { return angular_drag_; }
    void set_angular_drag(float d);
    // Centre of mass in the body's own frame; setting it replaces the one from the shapes.
    Vec2 center_of_mass() const;
    void set_center_of_mass(Vec2 local);
    Vec2 world_center_of_mass() const;
    float inertia() const;

    unsigned constraints() const { return constraints_; }
    void set_constraints(unsigned c);
    bool freeze_rotation() const { return constraints_ & constraints2d::freeze_rotation; }
    void set_freeze_rotation(bool on);

    Vec2 velocity() const;
    void set_velocity(Vec2 v);
    float angular_velocity() const;  // degrees per second
    void set_angular_velocity(float deg_per_s);
    Vec2 position() const;
    void set_position(Vec2 p);
    float rotation() const;  // degrees
    void set_rotation(float degrees);

    void add_force(Vec2 f, ForceMode2D mode = ForceMode2D::force);
    void add_force_at_position(Vec2 f, Vec2 world_point, ForceMode2D mode = ForceMode2D::force);
    void add_relative_force(Vec2 local_f, ForceMode2D mode = ForceMode2D::force);
    void add_torque(float torque, ForceMode2D mode = ForceMode2D::force);
    bool is_awake() const;
    void wake_up();

    void on_enable() override;
    void on_disable() override;

    // --- used by the physics layer ---
    b2Body* body() const { return body_; }
    std::vector<Collider2D*>& colliders() { return colliders_; }
    void mark_mass_dirty() { mass_dirty_ = true; }
    // Before a step: follow the object if a script moved it. A kinematic body that moved a
    // short way gets the velocity that carries it there during the step.
    void sync_from_transform(bool stepping, float dt);
    // After a step: write the body's pose to the object (if it moved) and undo the
    // temporary velocity and the frozen axes.
    void sync_to_transform();
    void apply_mass();
    void snapshot();
    int depth() const;

  private:
    friend class Physics2D;
    void release_body();

    RigidbodyType2D type_ = RigidbodyType2D::dynamic;
    float mass_ = 1;
    float gravity_scale_ = 1;
    float drag_ = 0;
    float angular_drag_ = 0.05f;
    bool custom_center_ = false;
    Vec2 center_;
    unsigned constraints_ = 0;
    Vec2 velocity_;  // kept while there is no body
    float angular_velocity_ = 0;

    Physics2D* physics_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    bool mass_dirty_ = true;
    Vec3 synced_position_;
    Quat synced_rotation_;
    std::uint64_t seen_at_ = 0;       // transform change stamp when the pose was last compared
    Vec2 written_{std::nanf(""), 0};  // the body pose last written to the object
    float written_angle_ = 0;
    Vec2 frozen_at_;
    bool carried_ = false;  // a kinematic move is riding on a temporary velocity
    Vec2 carry_target_;
    float carry_angle_ = 0;
    Vec2 saved_velocity_;
    float saved_angular_ = 0;
};

}  // namespace engine
