/*
 * Provides the value types and angle helpers for positions, rotations and colours. Rotations are
 * stored as quaternions: euler() builds them from degrees through angle_axis(), and euler_angles()
 * turns them back, wrapping each angle with wrap_degrees(). Rotating a vector, inverse() and
 * slerp_unclamped() expect unit quaternions, which angle_axis() yields for an axis longer than
 * 1e-6. The _unclamped blends take t as given and extrapolate outside 0 to 1, while the scalar
 * lerp() clamps it.
 */
#pragma once
// Small vector, quaternion and colour types with the conventions the scripts expect:
// angles in degrees, Euler order z then x then y, angles read back in [0, 360).

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    float sqr_length() const { return x * x + y * y; }
    Vec2 normalized() const {
        float l = length();
        // Vectors no longer than 1e-6 give zero, which avoids dividing by almost nothing; callers
        // can't count on a unit result.
        return l > 1e-6f ? *this / l : Vec2{};
    }
    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    static constexpr Vec2 lerp_unclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v)
        : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the scripts' 2D/3D mix
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 normalized() const {
        float l = length();
        return l > 1e-6f ? *this / l : Vec3{};
    }
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static constexpr Vec3 lerp_unclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
};

// Divides component-wise; a zero divisor gives zero rather than infinity so a collapsed
// parent scale cannot poison its children's values.
inline Vec3 safe_divide(Vec3 a, Vec3 b) {
    auto d = [](float n, float m) { return m == 0.0f ? 0.0f : n / m; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}

// Wraps an angle into [0, 360).
inline float wrap_degrees(float a) {
    float r = std::fmod(a, 360.0f);
    // fmod keeps the sign of a: -30 stays -30 and becomes 330 here, while 725 gives 5.
    if (r < 0) r += 360.0f;
    // A tiny negative such as -1e-9 plus 360 rounds to exactly 360 in a float, which would break
    // the half-open range.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

// The signed difference b - a folded into (-180, 180].
inline float delta_angle(float a, float b) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which folds to
    // -20.
    float d = wrap_degrees(b - a);
    return d > 180.0f ? d - 360.0f : d;
}

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat identity() { return {}; }

    // The product applies the right-hand rotation first, so the order of factors matters.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Equals q * v * inverse(q) for a unit quaternion, worked out with two cross products instead
    // of two full quaternion products.
    Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Vec3::cross(u, v) * 2.0f;
        return v + t * w + Vec3::cross(u, t);
    }
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
    constexpr bool operator==(const Quat&) const = default;

    static Quat angle_axis(float degrees, Vec3 axis) {
        Vec3 n = axis.normalized();
        // A quaternion carries half the angle: 90 degrees about z gives z = sin 45 and w = cos 45,
        // both about 0.707.
        float h = degrees * kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    // Rotation about z, then x, then y (each about the fixed axes).
    static Quat euler(float ex, float ey, float ez) {
        return angle_axis(ey, {0, 1, 0}) * angle_axis(ex, {1, 0, 0}) * angle_axis(ez, {0, 0, 1});
    }
    static Quat euler(Vec3 e) { return euler(e.x, e.y, e.z); }
    static Quat euler_z(float degrees) { return angle_axis(degrees, {0, 0, 1}); }

    Vec3 euler_angles() const;
    // The z angle alone, in [0, 360); exact for rotations about z only.
    float euler_z() const { return euler_angles().z; }

    static float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    Quat normalized() const {
        float l = std::sqrt(dot(*this, *this));
        return l > 1e-9f ? Quat{x / l, y / l, z / l, w / l} : identity();
    }
    static Quat slerp_unclamped(Quat a, Quat b, float t);
    // Angle in degrees between two rotations.
    static float angle(Quat a, Quat b) {
        // q and -q are the same rotation, hence fabs; rounding can push the dot product past 1,
        // where acos gives NaN.
        float d = std::min(std::fabs(dot(a, b)), 1.0f);
        return 2.0f * std::acos(d) * kRad2Deg;
    }
};

inline Vec3 Quat::euler_angles() const {
    // Inverse of euler(): q = qy * qx * qz.
    float sinx = 2.0f * (w * x - y * z);
    // Rounding may carry the value just past 1, and asin would then return NaN.
    sinx = std::clamp(sinx, -1.0f, 1.0f);
    float ex, ey, ez;
    // Within about a quarter degree of x = 90 or -90, y and z turn about the same axis and only
    // their combination can be recovered. All of it goes to y and z reads 0: euler(90, 30, 10)
    // comes back as about (90, 20, 0).
    if (std::fabs(sinx) > 0.99999f) {
        ex = std::copysign(90.0f, sinx);
        ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
        ey = -ey;
        ez = 0.0f;
    } else {
        ex = std::asin(sinx) * kRad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    }
    return {wrap_degrees(ex), wrap_degrees(ey), wrap_degrees(ez)};
}

inline Quat Quat::slerp_unclamped(Quat a, Quat b, float t) {
    float d = dot(a, b);
    // Negating b leaves its rotation unchanged but makes the blend take the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal rotations make sin(th) close to 0, so the division below would lose precision;
    // a straight blend, brought back to unit length, is used instead.
    if (d > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
               a.w + (b.w - a.w) * t};
        return r.normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    // The weights sweep the arc at constant speed: for th = 60 degrees and t = 0.5 both are sin 30
    // / sin 60, about 0.577.
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color lerp_unclamped(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
};

inline float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
inline float move_towards(float cur, float target, float max_delta) {
    // Returns the target itself once in reach, so repeated steps end exactly on it: from 8 towards
    // 10 by 3 gives 10, from 0 gives 3.
    if (std::fabs(target - cur) <= max_delta) return target;
    return cur + std::copysign(max_delta, target - cur);
}

}  // namespace engine
