#pragma once
// Conversions between a scene object's pose and a Box2D body's pose.

#include <box2d/box2d.h>

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

inline float z_radians(Quat q) {
    if (q.x == 0 && q.y == 0) return 2.0f * std::atan2(q.z, q.w);
    return q.euler_angles().z * kDeg2Rad;
}

inline b2Vec2 to_b2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 from_b2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Writes a body pose to the object, keeping its z and any tilt about x and y.
inline void write_pose(Transform& t, const b2Vec2& p, float angle) {
    if (!t.parent()) {  // the common case, without the walk up the parents
        Quat q = t.local_rotation();
        t.set_local_position({p.x, p.y, t.local_position().z});
        if (q.x == 0 && q.y == 0) {
            float h = angle * 0.5f;
            t.set_local_rotation({0, 0, std::sin(h), std::cos(h)});
            return;
        }
        Vec3 e = q.euler_angles();
        t.set_local_rotation(Quat::euler(e.x, e.y, angle * kRad2Deg));
        return;
    }
    Vec3 cur = t.position();
    t.set_position({p.x, p.y, cur.z});
    Quat q = t.rotation();
    float deg = angle * kRad2Deg;
    if (q.x == 0 && q.y == 0) {
        t.set_rotation(Quat::euler_z(deg));
    } else {
        Vec3 e = q.euler_angles();
        t.set_rotation(Quat::euler(e.x, e.y, deg));
    }
}

// Layer bit of an object for query masks.
inline int layer_bit(int layer) {
    return layer >= 0 && layer < 31 ? 1 << layer : 0;
}

}  // namespace engine
