/*
 * Maps progress from 0 to 1 onto an easing curve and looks curves up by name or number. evaluate()
 * pins the ends and passes what lies between to raw(), which picks the formula; several curves are
 * built from one base formula by mirroring it or joining two halves. The name table is indexed by
 * the enum's value and the code table by a separate numbering, so the two orders must not be
 * mixed.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/tween/names.h"

namespace engine {
namespace {

using tween_detail::equals_nocase;

float pow_in(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i)
        r *= t;
    return r;
}
float pow_out(float t, int n) {
    return 1.0f - pow_in(1.0f - t, n);
}
// The halves meet at 0.5. With n = 2, t = 0.25 gives 0.5 * 0.25 = 0.125 and t = 0.75 gives 1 -
// 0.125 = 0.875.
float pow_in_out(float t, int n) {
    if (t < 0.5f) return 0.5f * pow_in(2.0f * t, n);
    return 1.0f - 0.5f * pow_in(2.0f - 2.0f * t, n);
}

// At t = 0 this gives 2 to the power -10, about 0.001, and not 0; evaluate() covers that end.
float expo_in(float t) {
    return std::exp2(10.0f * t - 10.0f);
}
float expo_out(float t) {
    return 1.0f - std::exp2(-10.0f * t);
}
float circ_in(float t) {
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float circ_out(float t) {
    float u = t - 1.0f;
    return std::sqrt(std::max(0.0f, 1.0f - u * u));
}

constexpr float kBack = 1.70158f;
// Runs below zero until t = s / (s + 1), about 0.63 for the default s, and dips to about -0.1 near
// t = 0.42.
float back_in(float t, float s = kBack) {
    return t * t * ((s + 1.0f) * t - s);
}

// Elastic: a decaying sine; period as a fraction of the tween.
float elastic_out(float t, float period = 0.3f) {
    // Shifting by a quarter period makes the sine -1 at t = 0, so the curve starts at 0.
    return std::exp2(-10.0f * t) * std::sin((t - period / 4.0f) * (2.0f * kPi) / period) + 1.0f;
}

// Four parabolas that meet at 1, since k = d * d. The added constants are the low points of the
// rebounds: t = 0.5 falls in the second piece, becomes about -0.045 after the shift and gives
// 0.0156 + 0.75 = 0.766.
float bounce_out(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// The "in" of a curve is the "out" mirrored; the "in-out" runs the "in" over the first half
// and the "out" over the second.
template <class Out>
float mirrored_in(Out out, float t) {
    return 1.0f - out(1.0f - t);
}
template <class In, class Out>
float in_out(In in, Out out, float t) {
    return t < 0.5f ? 0.5f * in(2.0f * t) : 0.5f + 0.5f * out(2.0f * t - 1.0f);
}

// Our spring: reaches the target early, swings past it and settles with shrinking swings.
float spring(float t) {
    // The cosine is 0 at t = 0.2, where the target is first reached; at t = 0.4 it is -1, giving 1
    // + 0.6 cubed = 1.216.
    float u = 1.0f - t;
    return 1.0f - u * u * u * std::cos(2.5f * kPi * t);
}
// Our punch: a sharp kick well past the target that shakes out quickly.
float punch(float t) {
    // First reaches the target at t = 1/9 and is near 1.53 at t = 2/9; u to the power 2.5 damps
    // the swings.
    float u = 1.0f - t;
    return 1.0f - u * u * std::sqrt(u) * std::cos(4.5f * kPi * t);
}

float raw(Ease e, float t) {
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return pow_in(t, 2);
        case Ease::OutQuad:
            return pow_out(t, 2);
        case Ease::InOutQuad:
            return pow_in_out(t, 2);
        case Ease::InCubic:
            return pow_in(t, 3);
        case Ease::OutCubic:
            return pow_out(t, 3);
        case Ease::InOutCubic:
            return pow_in_out(t, 3);
        case Ease::InQuart:
            return pow_in(t, 4);
        case Ease::OutQuart:
            return pow_out(t, 4);
        case Ease::InOutQuart:
            return pow_in_out(t, 4);
        case Ease::InQuint:
            return pow_in(t, 5);
        case Ease::OutQuint:
            return pow_out(t, 5);
        case Ease::InOutQuint:
            return pow_in_out(t, 5);
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return 0.5f - 0.5f * std::cos(t * kPi);
        case Ease::InExpo:
            return expo_in(t);
        case Ease::OutExpo:
            return expo_out(t);
        case Ease::InOutExpo:
            return in_out(expo_in, expo_out, t);
        case Ease::InCirc:
            return circ_in(t);
        case Ease::OutCirc:
            return circ_out(t);
        case Ease::InOutCirc:
            return in_out(circ_in, circ_out, t);
        case Ease::InBack:
            return back_in(t);
        case Ease::OutBack:
            return mirrored_in([](float u) { return back_in(u); }, t);
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, and the larger s makes up for it: the dip is about -0.2
            // before scaling and -0.1 after.
            auto in = [](float u) { return back_in(u, kBack * 1.525f); };
            return in_out(
                in, [&](float u) { return mirrored_in(in, u); }, t);
        }
        case Ease::InElastic:
            return mirrored_in([](float u) { return elastic_out(u); }, t);
        case Ease::OutElastic:
            return elastic_out(t);
        case Ease::InOutElastic: {
            auto out = [](float u) { return elastic_out(u, 0.45f); };
            return in_out([&](float u) { return mirrored_in(out, u); }, out, t);
        }
        case Ease::InBounce:
            return mirrored_in(bounce_out, t);
        case Ease::OutBounce:
            return bounce_out(t);
        case Ease::InOutBounce:
            return in_out([](float u) { return mirrored_in(bounce_out, u); }, bounce_out, t);
        case Ease::Spring:
            return spring(t);
        case Ease::Punch:
            return punch(t);
    }
    return t;
}

// Must follow the numeric values of Ease, since ease_name() indexes with them and find_ease()
// casts the index back.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "linear",         "easeInQuad",     "easeOutQuad",     "easeInOutQuad",
    "easeInCubic",    "easeOutCubic",   "easeInOutCubic",  "easeInQuart",
    "easeOutQuart",   "easeInOutQuart", "easeInQuint",     "easeOutQuint",
    "easeInOutQuint", "easeInSine",     "easeOutSine",     "easeInOutSine",
    "easeInExpo",     "easeOutExpo",    "easeInOutExpo",   "easeInCirc",
    "easeOutCirc",    "easeInOutCirc",  "easeInBack",      "easeOutBack",
    "easeInOutBack",  "easeInElastic",  "easeOutElastic",  "easeInOutElastic",
    "easeInBounce",   "easeOutBounce",  "easeInOutBounce", "spring",
    "punch",
};

// The hash-argument codes, in their fixed order.
constexpr std::array<Ease, kEaseCodeCount> kCodes = {
    Ease::InQuad,      Ease::OutQuad,      Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,
    Ease::InOutCubic,  Ease::InQuart,      Ease::OutQuart,  Ease::InOutQuart, Ease::InQuint,
    Ease::OutQuint,    Ease::InOutQuint,   Ease::InSine,    Ease::OutSine,    Ease::InOutSine,
    Ease::InExpo,      Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,
    Ease::InOutCirc,   Ease::Linear,       Ease::Spring,    Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce, Ease::InBack,       Ease::OutBack,   Ease::InOutBack,  Ease::InElastic,
    Ease::OutElastic,  Ease::InOutElastic, Ease::Punch,
};

// The bare word "ease" is left whole, so it does not shrink to an empty name.
std::string_view without_ease_prefix(std::string_view s) {
    if (s.size() > 4 && equals_nocase(s.substr(0, 4), "ease")) return s.substr(4);
    return s;
}

}  // namespace

// The negated test also sends NaN to 0. Between the ends the result may leave 0 to 1, as the back,
// elastic, spring and punch curves do.
float evaluate(Ease e, float t) {
    // Exact ends whatever the formula's rounding.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return raw(e, t);
}

std::string_view ease_name(Ease e) {
    auto i = static_cast<std::size_t>(e);
    return i < kNames.size() ? kNames[i] : "linear";
}

// The prefix is optional: "OutQuad" and "easeOutQuad" find the same curve.
std::optional<Ease> find_ease(std::string_view name) {
    std::string_view bare = without_ease_prefix(name);
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (equals_nocase(bare, without_ease_prefix(kNames[i]))) return static_cast<Ease>(i);
    return std::nullopt;
}

// Codes are not enum values but places in kCodes: 0 is InQuad and 21 is Linear.
std::optional<Ease> ease_from_code(int code) {
    if (code < 0 || code >= kEaseCodeCount) return std::nullopt;
    return kCodes[static_cast<std::size_t>(code)];
}

Ease ease_or_linear(std::string_view name) {
    if (auto e = find_ease(name)) return *e;
    SNACK_WARN("tween: unknown ease '" << name << "'; using linear");
    return Ease::Linear;
}

Ease ease_or_linear(int code) {
    if (auto e = ease_from_code(code)) return *e;
    SNACK_WARN("tween: unknown ease code " << code << "; using linear");
    return Ease::Linear;
}

}  // namespace engine
