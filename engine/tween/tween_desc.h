#pragma once
// What a new tween drives and how: filled in by the facades, handed to TweenEngine::add.

#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine {

class Transform;

// Up to four floats: a float, Vec2, Vec3 (also Euler angles) or Color.
struct TweenValue {
    float v[4] = {0, 0, 0, 0};

    TweenValue() = default;
    TweenValue(float x) : v{x, 0, 0, 0} {}          // NOLINT
    TweenValue(Vec2 p) : v{p.x, p.y, 0, 0} {}       // NOLINT
    TweenValue(Vec3 p) : v{p.x, p.y, p.z, 0} {}     // NOLINT
    TweenValue(Color c) : v{c.r, c.g, c.b, c.a} {}  // NOLINT
    float as_float() const { return v[0]; }
    Vec2 as_vec2() const { return {v[0], v[1]}; }
    Vec3 as_vec3() const { return {v[0], v[1], v[2]}; }
    Color as_color() const { return {v[0], v[1], v[2], v[3]}; }
    bool operator==(const TweenValue&) const = default;
};

// Which value the tween writes each frame.
enum class TweenProp : unsigned char {
    Position,  // world position
    LocalPosition,
    LocalScale,
    Euler,  // world rotation as Euler angles
    LocalEuler,
    Custom,  // through the setter in the description
};

// How the end value is found when the tween starts, after its delay.
enum class TweenEnd : unsigned char {
    To,        // the given value
    Add,       // the start value plus the given value
    Multiply,  // the start value times the given value, component by component
    From,      // from the given value back to the value the target had at creation
};

// How Euler angle targets are reached, axis by axis.
enum class AngleRule : unsigned char {
    Raw,                 // the full difference, several turns if asked
    Shortest,            // the short way round
    ShortestWithinTurn,  // the short way, unless the target is more than a turn away (a spin)
};

// What the tween does with its progress.
enum class TweenShape : unsigned char {
    Lerp,   // from start to end along the ease
    Jump,   // from start to end, hopping `shape_a` high `shape_b` times on the way
    Punch,  // swings by the given amount around the start and settles back on it
    Shake,  // jitters up to the given amount around the start, settling back on it
};

// Which facade made a tween, so each style can pause, stop or replace only its own.
enum class TweenGroup : unsigned char { Any, Hash, Fluent };

struct TweenDesc {
    Ref<Object> owner;               // the tween dies silently with it
    Transform* transform = nullptr;  // the transform of the owner, for transform props
    TweenProp prop = TweenProp::LocalPosition;
    TweenEnd end_rule = TweenEnd::To;
    AngleRule angles = AngleRule::Raw;
    TweenShape shape = TweenShape::Lerp;
    unsigned char axes = 0xF;  // bit per component; cleared ones keep their start value
    unsigned char dims = 3;    // components in use
    TweenValue value;          // target, amount or start, as end_rule says
    double duration = 1;
    double speed = 0;  // > 0: duration = distance travelled / speed
    double delay = 0;
    Ease ease = Ease::OutQuad;
    LoopType loop = LoopType::None;
    int loops = 1;  // passes in all; -1 for ever
    bool unscaled = false;
    bool only_while_active = false;  // holds while the transform's object is inactive
    TweenGroup group = TweenGroup::Fluent;
    unsigned char tag = 0;           // facade's own kind (move, scale, ...)
    std::uint64_t key = 0;           // facade's own key for "the same request again"
    float shape_a = 0, shape_b = 0;  // jump: height and count; punch: swings and elasticity

    std::function<void()> on_pass;               // after every pass (a loop or a ping-pong leg)
    std::function<void()> on_complete;           // once, after the last pass
    std::function<void(const TweenValue&)> set;  // Custom prop
    std::function<TweenValue()> get;             // Custom prop
};

}  // namespace engine
