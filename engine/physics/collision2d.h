#pragma once
// What a 2D contact or a ray cast reports to the scripts.

#include <array>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  // points from the other collider towards this one
};

// Handed to on_collision_enter_2d / on_collision_exit_2d of the components on one side.
struct Collision2D {
    Collider2D* collider = nullptr;      // the other collider
    Collider2D* own_collider = nullptr;  // this side's collider
    GameObject* game_object = nullptr;   // the other collider's object
    Rigidbody2D* rigidbody = nullptr;    // the other side's body, if it has one
    std::array<ContactPoint2D, 2> contacts{};
    int contact_count = 0;  // 0 on exit
    // Velocity of the other side relative to this one at the contact, at the moment the
    // contact began; its length is the speed of the impact.
    Vec2 relative_velocity;

    Transform* transform() const;
};

// The first collider along a ray; converts to false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;  // of the ray's length

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

}  // namespace engine
