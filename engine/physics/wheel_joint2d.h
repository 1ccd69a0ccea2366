#pragma once
// A wheel joint: the connected body (the wheel) turns freely about the anchor and slides on a
// sprung axis of this object's body; an optional motor drives its turning. Motor speeds are
// degrees per second (negative turns clockwise, which rolls a wheel to the right).

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <string>

class b2WheelJoint;

namespace engine {

class Physics2D;
class Rigidbody2D;

// A value: scripts copy it, change a field and write it back whole.
struct JointMotor2D {
    float motor_speed = 0;  // degrees per second
    float max_motor_torque = 10000;
    bool operator==(const JointMotor2D&) const = default;
};

struct JointSuspension2D {
    float damping_ratio = 0.7f;
    float frequency = 2;  // Hz; 0 makes the axis rigid
    float angle = 90;     // direction of the axis in this body's frame, degrees
};

class WheelJoint2D : public Component {
    SNACK_CLASS(WheelJoint2D)
  public:
    WheelJoint2D() = default;
    WheelJoint2D(const WheelJoint2D& o);
    ~WheelJoint2D() override;

    Rigidbody2D* connected_body() const { return connected_.get(); }
    void set_connected_body(Rigidbody2D* rb);
    // Anchor in this body's frame; the connected anchor is in the connected body's frame and,
    // while auto_configure_connected_anchor holds, is placed at the anchor when the joint forms.
    Vec2 anchor() const { return anchor_; }
    void set_anchor(Vec2 a);
    Vec2 connected_anchor() const { return connected_anchor_; }
    void set_connected_anchor(Vec2 a);
    bool auto_configure_connected_anchor = true;

    bool use_motor() const { return use_motor_; }
    void set_use_motor(bool on);
    JointMotor2D motor() const { return motor_; }
    void set_motor(JointMotor2D m);
    JointSuspension2D suspension() const { return suspension_; }
    void set_suspension(JointSuspension2D s);
    Vec2 axis() const;

    // Turning speed of the wheel relative to the body, degrees per second.
    float joint_speed() const;
    float joint_translation() const;
    bool is_connected() const { return joint_ != nullptr; }

    void on_enable() override;
    void on_disable() override;

    // --- used by the physics layer ---
    // Forms the joint once both bodies exist; keeps the spring in step with the masses.
    void sync();
    // The joint went with one of its bodies.
    void forget_joint() { joint_ = nullptr; }

  private:
    friend class Physics2D;
    void release();
    // A copy made by instantiate still names the original's wheel: take the same wheel of
    // the copied tree instead.
    void follow_copy();

    Ref<Rigidbody2D> connected_;
    Vec2 anchor_;
    Vec2 connected_anchor_;
    bool use_motor_ = false;
    JointMotor2D motor_;
    JointSuspension2D suspension_;

    Physics2D* physics_ = nullptr;
    b2WheelJoint* joint_ = nullptr;
    float spring_masses_ = -1;       // the masses the spring was tuned for
    Ref<WheelJoint2D> copied_from_;  // set on a copy until it has found its own wheel
};

}  // namespace engine
