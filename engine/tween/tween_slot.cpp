/*
 * Turns one tween record into values on its target. init_slot copies the description at creation,
 * begin fixes start, end and duration, then apply writes the values within a pass and land the
 * exact one at its end. begin has to come before apply and land, because most end rules depend on
 * the target's value at that moment. The target is reached through read_current and write, which
 * choose by property.
 */
#include "engine/tween/tween_slot.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine::tween_detail {
namespace {

bool is_euler(TweenProp p) {
    return p == TweenProp::Euler || p == TweenProp::LocalEuler;
}

// One hop per jump: 0 at both ends of the hop, 1 at its middle.
float hop(float p, float jumps) {
    // A whole number of hops, at least one, brings the last hop down to 0 at p = 1. With 2 jumps,
    // p = 0.25 gives the top of the first hop and p = 0.5 the ground between them.
    float n = std::max(1.0f, std::round(jumps));
    float f = p * n - std::floor(p * n);
    return 4.0f * f * (1.0f - f);
}

// A punch swings `swings` times around the start, shrinking to nothing at the end; the swings
// back past the start are `elasticity` (0..1) as wide as the ones towards the punch.
float punch_wave(float t, float swings, float elasticity) {
    // With one swing, t = 0.25 gives 0.75 and t = 0.75 gives -0.25, which an elasticity of 0.5
    // narrows to -0.125.
    float w = std::sin(2.0f * kPi * std::max(1.0f, swings) * t) * (1.0f - t);
    return w < 0 ? w * clamp01(elasticity) : w;
}

}  // namespace

TweenValue read_current(const Slot& s) {
    switch (s.prop) {
        case TweenProp::Position:
            return s.transform->position();
        case TweenProp::LocalPosition:
            return s.transform->local_position();
        case TweenProp::LocalScale:
            return s.transform->local_scale();
        case TweenProp::Euler:
            return s.transform->euler_angles();
        case TweenProp::LocalEuler:
            return s.transform->local_euler_angles();
        case TweenProp::Custom:
            if (s.extra && s.extra->get) return s.extra->get();
            return {};
    }
    return {};
}

void write(Slot& s, const TweenValue& v) {
    switch (s.prop) {
        case TweenProp::Position:
            s.transform->set_position(v.as_vec3());
            return;
        case TweenProp::LocalPosition:
            s.transform->set_local_position(v.as_vec3());
            return;
        case TweenProp::LocalScale:
            s.transform->set_local_scale(v.as_vec3());
            return;
        case TweenProp::Euler:
            s.transform->set_rotation(Quat::euler(v.as_vec3()));
            return;
        case TweenProp::LocalEuler:
            s.transform->set_local_rotation(Quat::euler(v.as_vec3()));
            return;
        case TweenProp::Custom:
            if (s.extra && s.extra->set) s.extra->set(v);
            return;
    }
}

void init_slot(Slot& s, TweenDesc&& d) {
    // The shared pointer lets the anchor outlive the owner, so its null target can still be read
    // afterwards.
    s.keep = d.owner.get()->anchor();
    s.anchor = s.keep.get();
    s.object.reset();
    if (auto* c = dynamic_cast<Component*>(d.owner.get()))
        if (GameObject* o = c->game_object_or_null()) s.object = o->anchor();
    s.transform = d.transform;
    s.elapsed = 0;
    s.duration = std::max(0.0, d.duration);
    s.delay = std::max(0.0, d.delay);
    s.given = d.value;
    s.start = s.end = {};
    s.shape_a = d.shape_a;
    s.shape_b = d.shape_b;
    s.loops_left = d.loops < 0 ? -1 : std::max(0, d.loops - 1);
    if (d.loop == LoopType::None) s.loops_left = 0;
    s.prop = d.prop;
    s.end_rule = d.end_rule;
    s.angles = d.angles;
    s.shape = d.shape;
    s.ease = d.ease;
    s.loop = d.loop;
    s.group = d.group;
    s.tag = d.tag;
    s.axes = d.axes;
    s.dims = std::min<unsigned char>(d.dims, 4);
    s.alive = true;
    s.started = s.paused = s.backwards = s.firing = s.retired = false;
    s.unscaled = d.unscaled;
    s.only_while_active = d.only_while_active && d.transform;
    s.speed = d.speed;
    s.key = d.key;
    s.extra.reset();
    // Has to be in place before the read below, which for a Custom prop goes through the getter
    // stored here.
    if (d.on_pass || d.on_complete || d.set || d.get)
        s.extra.reset(new SlotExtra{std::move(d.on_pass), std::move(d.on_complete),
                                    std::move(d.set), std::move(d.get)});
    // A "from" tween runs back to where the target is now.
    if (s.end_rule == TweenEnd::From) s.end = read_current(s);
}

void begin(Slot& s) {
    TweenValue cur = read_current(s);
    s.start = cur;
    switch (s.end_rule) {
        case TweenEnd::To:
            s.end = s.given;
            break;
        case TweenEnd::Add:
            for (int i = 0; i < 4; ++i)
                s.end.v[i] = cur.v[i] + s.given.v[i];
            break;
        case TweenEnd::Multiply:
            for (int i = 0; i < 4; ++i)
                s.end.v[i] = cur.v[i] * s.given.v[i];
            break;
        case TweenEnd::From:
            s.start = s.given;
            break;
    }
    if (s.shape == TweenShape::Punch || s.shape == TweenShape::Shake) s.start = s.end = cur;
    // A masked component is held constant but still written: at its creation value for From,
    // otherwise at its value now. With axes 0b101, x and z move and y is held.
    for (int i = 0; i < 4; ++i) {
        if (s.axes & (1u << i)) continue;
        if (s.end_rule == TweenEnd::From)
            s.start.v[i] = s.end.v[i];
        else
            s.end.v[i] = s.start.v[i];
    }
    // From 350 to 10 the end becomes 370, a turn of 20 degrees. From 0 to 720, ShortestWithinTurn
    // keeps both turns while Shortest ends at 0. Done before the speed step, so the distance is
    // that of the chosen route.
    if (is_euler(s.prop) && s.angles != AngleRule::Raw) {
        for (int i = 0; i < 3; ++i) {
            float d = s.end.v[i] - s.start.v[i];
            if (s.angles == AngleRule::Shortest || std::fabs(d) <= 360.0f)
                s.end.v[i] = s.start.v[i] + delta_angle(s.start.v[i], s.end.v[i]);
        }
    }
    // A move by (3, 4, 0) at speed 2 covers 5 units and takes 2.5 s.
    if (s.speed > 0) {
        double dist = 0;
        for (int i = 0; i < s.dims; ++i) {
            double d = s.end.v[i] - s.start.v[i];
            dist += d * d;
        }
        s.duration = std::sqrt(dist) / s.speed;
    }
    s.started = true;
}

void apply(Slot& s, float t) {
    TweenValue v;
    switch (s.shape) {
        case TweenShape::Lerp:
        case TweenShape::Jump: {
            // The way back retraces the same eased curve in reverse: t = 0.25 reads it at 0.75.
            float p = evaluate(s.ease, s.backwards ? 1.0f - t : t);
            for (int i = 0; i < 4; ++i)
                v.v[i] = s.start.v[i] + (s.end.v[i] - s.start.v[i]) * p;
            if (s.shape == TweenShape::Jump) v.v[1] += s.shape_a * hop(p, s.shape_b);
            break;
        }
        case TweenShape::Punch: {
            float w = punch_wave(t, s.shape_a, s.shape_b);
            for (int i = 0; i < 4; ++i)
                v.v[i] = s.start.v[i] + s.given.v[i] * w;
            break;
        }
        case TweenShape::Shake: {
            // Each component gets its own draw on each call, and the reach shrinks with t: at 0.75
            // it is a quarter of the given amount.
            Random& rng = Engine::current().random();
            for (int i = 0; i < 4; ++i)
                v.v[i] = s.start.v[i] + s.given.v[i] * rng.range(-1.0f, 1.0f) * (1.0f - t);
            break;
        }
    }
    write(s, v);
}

void land(Slot& s) {
    // The ease is not evaluated here, so its rounding cannot shift the final value.
    bool at_start = s.backwards || s.shape == TweenShape::Punch || s.shape == TweenShape::Shake;
    write(s, at_start ? s.start : s.end);
}

}  // namespace engine::tween_detail
