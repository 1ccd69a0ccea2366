/*
 * Runs the hash-argument tweens: each public call pairs a constant Call record with the caller's
 * arguments and passes both to start(). There the arguments are checked, the target vector and its
 * axis mask are worked out, and a TweenDesc is filled and given to the shared TweenEngine through
 * add_replacing. Bad settings are logged and fall back to a default, while a call without an
 * object or a target value returns an empty handle. Stop, pause, resume and count pass
 * TweenGroup::Hash, the group start() puts on each tween.
 */
#include "engine/tween/hash_tween.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/names.h"
#include "engine/tween/tween_engine.h"

namespace engine::htween {
namespace {

using tween_detail::equals_nocase;

// Also stored as the tween's tag, which is how moves, scales and rotations on one object are told
// apart.
enum Kind : unsigned char { kMove = 1, kScale = 2, kRotate = 3 };

// One call's fixed choices.
struct Call {
    const char* name;  // for warning lines
    Kind kind;
    TweenEnd end;
    const char* value_key;  // "position", "scale", "rotation" or "amount"
    float unit = 1;         // rotate_by counts in full turns
};

// Used for the trace line alone. A new setting read elsewhere in this file must be added here too,
// or it is reported as ignored although it works.
constexpr std::array<std::string_view, 18> kKnown = {
    "position",
    "scale",
    "rotation",
    "amount",
    "x",
    "y",
    "z",
    "time",
    "speed",
    "delay",
    "easetype",
    "looptype",
    "islocal",
    "ignoretimescale",
    "oncomplete",
    "oncompletetarget",
    "oncompleteparams",
    "name",
};

// easetype and looptype are left out because they accept a name as well as a code.
constexpr std::array<std::string_view, 7> kNumeric = {
    "x", "y", "z", "time", "speed", "delay", "oncompleteparams",
};

bool one_of(std::string_view name, const auto& list) {
    for (auto k : list)
        if (equals_nocase(name, k)) return true;
    return false;
}

// Unknown names are a trace line (scripts pass settings we do not use); a number given as
// anything else is a warning, and the setting keeps its default.
void check_args(const Call& call, const Args& args) {
    for (auto& [name, value] : args.items()) {
        if (!one_of(name, kKnown))
            SNACK_TRACE("htween::" << call.name << ": argument '" << name << "' ignored");
        else if (one_of(name, kNumeric) && !value.number())
            SNACK_WARN("htween::" << call.name << ": '" << name << "' is not a number; ignored");
    }
}

// Scale has no world form here, so islocal makes no difference to it. The space chosen must match
// the one value_of reads.
TweenProp prop_of(Kind kind, bool local) {
    switch (kind) {
        case kMove:
            return local ? TweenProp::LocalPosition : TweenProp::Position;
        case kScale:
            return TweenProp::LocalScale;
        case kRotate:
            return local ? TweenProp::LocalEuler : TweenProp::Euler;
    }
    return TweenProp::LocalPosition;
}

// The value an object argument stands for ("move to where that object is").
Vec3 value_of(GameObject& o, Kind kind, bool local) {
    Transform& t = o.transform();
    switch (kind) {
        case kMove:
            return local ? t.local_position() : t.position();
        case kScale:
            return t.local_scale();
        case kRotate:
            return local ? t.local_euler_angles() : t.euler_angles();
    }
    return {};
}

// The target vector and the axes it names; nothing when the call names no target.
std::optional<std::pair<Vec3, unsigned char>> target_of(const Call& call, const Args& args,
                                                        bool local) {
    // Axes the call does not name stay 0 here, and the mask tells them from a real 0.
    Vec3 v{};
    unsigned char axes = 0;
    // The whole value is read first and single axes after it, so the axes win: position {1, 2, 0}
    // with x = 5 gives {5, 2, 0}. If the value is of the wrong kind, any x, y or z given can still
    // make a valid target.
    if (const Arg* a = args.find(call.value_key)) {
        if (a->kind() == Arg::Kind::Vector) {
            v = a->vector() * call.unit;
            axes = 0x7;
        } else if (GameObject* o = a->object()) {
            v = value_of(*o, call.kind, local);
            axes = 0x7;
        } else {
            SNACK_WARN("htween::" << call.name << ": '" << call.value_key
                                  << "' is neither a vector nor an object");
        }
    }
    float* comp[3] = {&v.x, &v.y, &v.z};
    const char* names[3] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i)
        if (auto n = args.number(names[i])) {
            *comp[i] = static_cast<float>(*n) * call.unit;
            // Bits 1, 2 and 4 stand for x, y and z. For rotate_by, y = 0.25 alone gives {0, 90, 0}
            // with mask 2.
            axes |= static_cast<unsigned char>(1u << i);
        }
    if (axes == 0) return std::nullopt;
    return std::make_pair(v, axes);
}

// No easetype gives kDefaultEase, but one that cannot be understood gives linear. Codes are cut to
// whole numbers, so 30.7 counts as 30.
Ease ease_of(const Args& args) {
    const Arg* a = args.find("easetype");
    if (!a) return kDefaultEase;
    if (a->kind() == Arg::Kind::Text) return ease_or_linear(a->text());
    if (auto n = a->number()) return ease_or_linear(static_cast<int>(*n));
    SNACK_WARN("tween: easetype is neither a name nor a code; using linear");
    return Ease::Linear;
}

// Same pattern as ease_of, except that an absent and an unusable looptype both end as None.
LoopType loop_of(const Args& args) {
    const Arg* a = args.find("looptype");
    if (!a) return LoopType::None;
    if (a->kind() == Arg::Kind::Text) return loop_type_or_none(a->text());
    if (auto n = a->number()) return loop_type_or_none(static_cast<int>(*n));
    SNACK_WARN("tween: looptype is neither a name nor a code; using none");
    return LoopType::None;
}

// The completion call: by name, after every pass.
std::function<void()> completion_of(const Call& call, const Args& args, GameObject& self) {
    const Arg* method = args.find("oncomplete");
    if (!method) return {};
    if (method->kind() != Arg::Kind::Text || method->text().empty()) {
        SNACK_WARN("htween::" << call.name << ": oncomplete is not an operation name");
        return {};
    }
    // The tweened object is the default receiver. An oncompletetarget that yields no object does
    // not fall back to it: the call is still built, but does nothing.
    Ref<GameObject> target(&self);
    if (const Arg* t = args.find("oncompletetarget")) {
        target = t->object();
        if (!target)
            SNACK_WARN("htween::" << call.name << ": oncompletetarget is missing; '"
                                  << method->text() << "' will not be called");
    }
    std::optional<int> param;
    if (auto n = args.number("oncompleteparams")) param = static_cast<int>(std::lround(*n));
    // Everything is captured by value because the call outlives the arguments. The target is
    // tested again on each pass, as it may have been destroyed in the meantime.
    return [target, name = method->text(), param] {
        if (target) target->send_message(name, param);
    };
}

// The shared path of all calls. An absent object is only traced, whereas a call that names no
// target value is a warning, since nothing could be tweened.
Tween start(const Call& call, TweenTarget obj, const Args& args) {
    if (!obj) {
        SNACK_TRACE("htween::" << call.name << ": no object; nothing to tween");
        return {};
    }
    check_args(call, args);
    // Read once and used for both the target value and the property, so that the two are in the
    // same space.
    bool local = args.flag("islocal");
    auto target = target_of(call, args, local);
    if (!target) {
        SNACK_WARN("htween::" << call.name << " on '" << obj.object->name()
                              << "': no target value given; nothing to tween");
        return {};
    }
    TweenDesc d;
    d.owner = obj.object;
    d.transform = &obj.transform();
    d.prop = prop_of(call.kind, local);
    d.end_rule = call.end;
    // Only rotate_to looks for the short way round. The other rotations need raw angles: one full
    // turn of rotate_by is 360 degrees, which the short way would reduce to no movement.
    d.angles = call.kind == kRotate && call.end == TweenEnd::To ? AngleRule::ShortestWithinTurn
                                                                : AngleRule::Raw;
    d.value = target->first;
    // For scale_by with only x = 2, the value is {2, 0, 0} with mask 1 at this point, and the loop
    // below makes it {2, 1, 1}.
    d.axes = target->second;
    // Unnamed axes multiply by one.
    if (call.end == TweenEnd::Multiply)
        for (int i = 0; i < 3; ++i)
            if (!(d.axes & (1u << i))) d.value.v[i] = 1;
    d.duration = args.number("time").value_or(1.0);
    // A speed of zero or less is passed over, which leaves the time in force.
    if (auto speed = args.number("speed"); speed && *speed > 0) d.speed = *speed;
    d.delay = args.number("delay").value_or(0.0);
    d.ease = ease_of(args);
    d.loop = loop_of(args);
    // Any loop type repeats without end (-1); without one the tween makes a single pass.
    d.loops = d.loop == LoopType::None ? 1 : -1;
    d.unscaled = args.flag("ignoretimescale");
    d.only_while_active = true;  // as a component of the object would
    d.group = TweenGroup::Hash;
    d.tag = call.kind;
    // The fingerprint covers the arguments but not the call, so the address of the call's name is
    // mixed in. Otherwise move_to and move_by, both given just x = 1, would look like the same
    // request.
    d.key = args.fingerprint() ^ reinterpret_cast<std::uintptr_t>(call.name);
    d.on_pass = completion_of(call, args, *obj.object);
    // Unlike the fluent calls' add, this compares with what is already running: tag and key decide
    // between replacing a tween and leaving it alone.
    return TweenEngine::get().add_replacing(std::move(d));
}

// With TweenEnd::To the value is where the tween ends, with From where it starts, and with Add or
// Multiply it is applied to the current value.
constexpr Call kMoveTo{"move_to", kMove, TweenEnd::To, "position"};
constexpr Call kMoveBy{"move_by", kMove, TweenEnd::Add, "amount"};
constexpr Call kMoveFrom{"move_from", kMove, TweenEnd::From, "position"};
constexpr Call kScaleTo{"scale_to", kScale, TweenEnd::To, "scale"};
constexpr Call kScaleBy{"scale_by", kScale, TweenEnd::Multiply, "amount"};
constexpr Call kScaleAdd{"scale_add", kScale, TweenEnd::Add, "amount"};
constexpr Call kScaleFrom{"scale_from", kScale, TweenEnd::From, "scale"};
constexpr Call kRotateTo{"rotate_to", kRotate, TweenEnd::To, "rotation"};
// The unit turns an amount of 0.5 into 180 degrees; rotate_add below keeps the default unit of 1
// and so takes degrees.
constexpr Call kRotateBy{"rotate_by", kRotate, TweenEnd::Add, "amount", 360.0f};
constexpr Call kRotateAdd{"rotate_add", kRotate, TweenEnd::Add, "amount"};
constexpr Call kRotateFrom{"rotate_from", kRotate, TweenEnd::From, "rotation"};

}  // namespace

Tween move_to(TweenTarget obj, const Args& args) {
    return start(kMoveTo, obj, args);
}
Tween move_by(TweenTarget obj, const Args& args) {
    return start(kMoveBy, obj, args);
}
Tween move_from(TweenTarget obj, const Args& args) {
    return start(kMoveFrom, obj, args);
}
Tween scale_to(TweenTarget obj, const Args& args) {
    return start(kScaleTo, obj, args);
}
Tween scale_by(TweenTarget obj, const Args& args) {
    return start(kScaleBy, obj, args);
}
Tween scale_add(TweenTarget obj, const Args& args) {
    return start(kScaleAdd, obj, args);
}
Tween scale_from(TweenTarget obj, const Args& args) {
    return start(kScaleFrom, obj, args);
}
Tween rotate_to(TweenTarget obj, const Args& args) {
    return start(kRotateTo, obj, args);
}
Tween rotate_by(TweenTarget obj, const Args& args) {
    return start(kRotateBy, obj, args);
}
Tween rotate_add(TweenTarget obj, const Args& args) {
    return start(kRotateAdd, obj, args);
}
Tween rotate_from(TweenTarget obj, const Args& args) {
    return start(kRotateFrom, obj, args);
}

// Builds the same arguments as the long form, so repeating a call in either form counts as the
// same request.
Tween move_to(TweenTarget obj, Vec3 position, double time) {
    return move_to(obj, {{"position", position}, {"time", time}});
}
Tween scale_to(TweenTarget obj, Vec3 scale, double time) {
    return scale_to(obj, {{"scale", scale}, {"time", time}});
}
Tween rotate_to(TweenTarget obj, Vec3 rotation, double time) {
    return rotate_to(obj, {{"rotation", rotation}, {"time", time}});
}

// The false means the tweens are dropped where they are, without being completed.
void stop(TweenTarget obj) {
    if (obj) TweenEngine::get().kill(*obj.object, false, TweenGroup::Hash);
}
void pause(TweenTarget obj) {
    if (obj) TweenEngine::get().pause(*obj.object, TweenGroup::Hash);
}
void resume(TweenTarget obj) {
    if (obj) TweenEngine::get().resume(*obj.object, TweenGroup::Hash);
}
int count(TweenTarget obj) {
    return obj ? TweenEngine::get().count(*obj.object, TweenGroup::Hash) : 0;
}

}  // namespace engine::htween
