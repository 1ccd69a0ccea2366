/*
 * Turns each fluent call into a TweenDesc and hands it to the shared TweenEngine, which returns
 * the handle. The transform calls go through a few start helpers that test the target, fill the
 * common fields and then add what their shape needs, while custom tweens arrive from the header's
 * template through add_custom. Every description is marked TweenGroup::Fluent, and pause, play and
 * kill pass that same group, so they address these tweens and not the hash-argument ones on the
 * same object.
 */
#include "engine/tween/fluent.h"

#include <algorithm>

#include "engine/tween/tween_engine.h"

namespace engine::tween {
namespace {

// One bit per component, x lowest; kAll has four bits, as many as the widest value type, Color.
constexpr unsigned char kX = 1, kY = 2, kAll = 0xF;

// Callers must have tested the target first, since this asks it for its transform straight away.
TweenDesc on_transform(const TweenTarget& t, TweenProp prop, TweenValue value, float duration) {
    TweenDesc d;
    d.owner = t.object;
    d.transform = &t.transform();
    d.prop = prop;
    d.value = value;
    d.duration = duration;
    d.group = TweenGroup::Fluent;
    return d;
}

Tween start(const TweenTarget& t, TweenProp prop, TweenValue value, float duration,
            unsigned char axes = kAll) {
    if (!t) return {};
    TweenDesc d = on_transform(t, prop, value, duration);
    d.axes = axes;
    return TweenEngine::get().add(std::move(d));
}

Tween start_rotation(const TweenTarget& t, TweenProp prop, Vec3 euler, float duration,
                     RotateMode mode) {
    if (!t) return {};
    TweenDesc d = on_transform(t, prop, euler, duration);
    d.angles = mode == RotateMode::Fast ? AngleRule::Shortest : AngleRule::Raw;
    return TweenEngine::get().add(std::move(d));
}

// The hop count travels as a float in shape_b and is raised to at least 1, so 0 or a negative
// count still gives one hop.
Tween start_jump(const TweenTarget& t, TweenProp prop, Vec3 end, float power, int num_jumps,
                 float duration) {
    if (!t) return {};
    TweenDesc d = on_transform(t, prop, end, duration);
    d.shape = TweenShape::Jump;
    d.shape_a = power;
    d.shape_b = static_cast<float>(std::max(1, num_jumps));
    return TweenEngine::get().add(std::move(d));
}

// The value holds the swing's size, not an end value. The shape slots differ from a jump's:
// shape_a is the count (at least 1) and shape_b the elasticity.
Tween start_punch(const TweenTarget& t, TweenProp prop, Vec3 amount, float duration, int vibrato,
                  float elasticity) {
    if (!t) return {};
    TweenDesc d = on_transform(t, prop, amount, duration);
    d.shape = TweenShape::Punch;
    d.shape_a = static_cast<float>(std::max(1, vibrato));
    d.shape_b = elasticity;
    // Replaces the default OutQuad, so that the swings are spread evenly over the duration.
    d.ease = Ease::Linear;
    return TweenEngine::get().add(std::move(d));
}

}  // namespace

Tween move(TweenTarget t, Vec3 to, float duration) {
    return start(t, TweenProp::Position, to, duration);
}
Tween local_move(TweenTarget t, Vec3 to, float duration) {
    return start(t, TweenProp::LocalPosition, to, duration);
}
Tween move_x(TweenTarget t, float x, float duration) {
    // The zeros for y and z are fillers; the kX mask keeps them from being taken as targets.
    return start(t, TweenProp::Position, Vec3{x, 0, 0}, duration, kX);
}
Tween move_y(TweenTarget t, float y, float duration) {
    return start(t, TweenProp::Position, Vec3{0, y, 0}, duration, kY);
}
Tween local_move_x(TweenTarget t, float x, float duration) {
    return start(t, TweenProp::LocalPosition, Vec3{x, 0, 0}, duration, kX);
}
Tween local_move_y(TweenTarget t, float y, float duration) {
    return start(t, TweenProp::LocalPosition, Vec3{0, y, 0}, duration, kY);
}

Tween scale(TweenTarget t, Vec3 to, float duration) {
    return start(t, TweenProp::LocalScale, to, duration);
}
Tween scale(TweenTarget t, float to, float duration) {
    return start(t, TweenProp::LocalScale, Vec3{to, to, to}, duration);
}

Tween rotate(TweenTarget t, Vec3 euler, float duration, RotateMode mode) {
    return start_rotation(t, TweenProp::Euler, euler, duration, mode);
}
Tween local_rotate(TweenTarget t, Vec3 euler, float duration, RotateMode mode) {
    return start_rotation(t, TweenProp::LocalEuler, euler, duration, mode);
}

Tween jump(TweenTarget t, Vec3 end, float power, int num_jumps, float duration) {
    return start_jump(t, TweenProp::Position, end, power, num_jumps, duration);
}
Tween local_jump(TweenTarget t, Vec3 end, float power, int num_jumps, float duration) {
    return start_jump(t, TweenProp::LocalPosition, end, power, num_jumps, duration);
}

Tween punch_scale(TweenTarget t, Vec3 amount, float duration, int vibrato, float elasticity) {
    return start_punch(t, TweenProp::LocalScale, amount, duration, vibrato, elasticity);
}
Tween punch_position(TweenTarget t, Vec3 amount, float duration, int vibrato, float elasticity) {
    return start_punch(t, TweenProp::LocalPosition, amount, duration, vibrato, elasticity);
}

// The strength travels as the tween's value, and the ease is linear as for a punch; the shape
// slots keep their defaults.
Tween shake_position(TweenTarget t, float duration, Vec3 strength) {
    if (!t) return {};
    TweenDesc d = on_transform(t, TweenProp::LocalPosition, strength, duration);
    d.shape = TweenShape::Shake;
    d.ease = Ease::Linear;
    return TweenEngine::get().add(std::move(d));
}

void pause(TweenTarget t) {
    if (t) TweenEngine::get().pause(*t.object, TweenGroup::Fluent);
}
void play(TweenTarget t) {
    if (t) TweenEngine::get().resume(*t.object, TweenGroup::Fluent);
}
void kill(TweenTarget t, bool complete) {
    if (t) TweenEngine::get().kill(*t.object, complete, TweenGroup::Fluent);
}

namespace detail {
// Receives the value, duration, getter and setter from the to() template and adds what marks a
// custom tween. Setting the group here is what lets pause, play and kill on the owner reach it
// too.
Tween add_custom(Ref<Object> owner, TweenDesc desc) {
    if (!owner) return {};
    desc.owner = std::move(owner);
    desc.prop = TweenProp::Custom;
    desc.group = TweenGroup::Fluent;
    return TweenEngine::get().add(std::move(desc));
}
}  // namespace detail

}  // namespace engine::tween
