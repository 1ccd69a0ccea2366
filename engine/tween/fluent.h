#pragma once
// Fluent tweens: one call starts a tween on a target, the returned handle tunes it.
//
//   tween::move(transform(), {2, 0, 0}, 1.0f).ease(Ease::OutBounce);
//   tween::scale(transform(), 0.0f, 0.5f).on_complete([this] { ... });
//   tween::to(this, [this] { return alpha; }, [this](float a) { alpha = a; }, 0.0f, 0.3f);
//
// The default ease is OutQuad; no loops, no delay, game time. A missing target gives an empty
// handle and does nothing.

#include <functional>
#include <type_traits>

#include "engine/tween/tween.h"
#include "engine/tween/tween_desc.h"
#include "engine/tween/tween_target.h"

namespace engine {

enum class RotateMode : unsigned char {
    Fast,           // the short way round, each axis
    FastBeyond360,  // the full given angles, several turns if asked
    Full = FastBeyond360,
};

namespace tween {

Tween move(TweenTarget t, Vec3 to, float duration);
Tween local_move(TweenTarget t, Vec3 to, float duration);
Tween move_x(TweenTarget t, float x, float duration);
Tween move_y(TweenTarget t, float y, float duration);
Tween local_move_x(TweenTarget t, float x, float duration);
Tween local_move_y(TweenTarget t, float y, float duration);

Tween scale(TweenTarget t, Vec3 to, float duration);
Tween scale(TweenTarget t, float to, float duration);

// Euler angles in degrees.
Tween rotate(TweenTarget t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween local_rotate(TweenTarget t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);

// Hops num_jumps times, each `power` high at its middle, and ends exactly at `end`.
Tween jump(TweenTarget t, Vec3 end, float power, int num_jumps, float duration);
Tween local_jump(TweenTarget t, Vec3 end, float power, int num_jumps, float duration);

// Swings by `amount` around the current value `vibrato` times and settles back on it;
// elasticity (0..1) is how far the swings go back past the start.
Tween punch_scale(TweenTarget t, Vec3 amount, float duration, int vibrato = 10,
                  float elasticity = 1);
Tween punch_position(TweenTarget t, Vec3 amount, float duration, int vibrato = 10,
                     float elasticity = 1);
// Jitters up to `strength` around the current position, settling back on it.
Tween shake_position(TweenTarget t, float duration, Vec3 strength = {1, 1, 0});

// All fluent tweens of an object.
void pause(TweenTarget t);
void play(TweenTarget t);
void kill(TweenTarget t, bool complete = false);

namespace detail {
template <class T>
constexpr unsigned char dims_of() {
    if constexpr (std::is_same_v<T, float>) return 1;
    if constexpr (std::is_same_v<T, Vec2>) return 2;
    if constexpr (std::is_same_v<T, Vec3>) return 3;
    if constexpr (std::is_same_v<T, Color>) return 4;
}
template <class T>
T from_value(const TweenValue& v) {
    if constexpr (std::is_same_v<T, float>) return v.as_float();
    if constexpr (std::is_same_v<T, Vec2>) return v.as_vec2();
    if constexpr (std::is_same_v<T, Vec3>) return v.as_vec3();
    if constexpr (std::is_same_v<T, Color>) return v.as_color();
}
Tween add_custom(Ref<Object> owner, TweenDesc desc);
}  // namespace detail

// Any float, Vec2, Vec3 or Color reached through a getter and a setter; the tween dies with
// `owner`, which must own whatever the setter writes.
template <class T, class Get, class Set>
Tween to(Ref<Object> owner, Get getter, Set setter, T end, float duration) {
    static_assert(detail::dims_of<T>() > 0, "tween::to drives float, Vec2, Vec3 or Color");
    TweenDesc d;
    d.dims = detail::dims_of<T>();
    d.value = end;
    d.duration = duration;
    d.get = [g = std::move(getter)]() { return TweenValue(static_cast<T>(g())); };
    d.set = [s = std::move(setter)](const TweenValue& v) { s(detail::from_value<T>(v)); };
    return detail::add_custom(std::move(owner), std::move(d));
}

}  // namespace tween
}  // namespace engine
