#pragma once
// Easing curves: progress in [0, 1] in, eased progress out. Every curve starts at exactly 0
// and ends at exactly 1; back, elastic, spring and punch overshoot in between.
//
// Scripts name curves two ways: the hash-argument style by name ("easeOutElastic",
// case-insensitive) or by its fixed numeric code, the fluent style by the Ease enum.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease : unsigned char {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Spring,
    Punch,
};
inline constexpr int kEaseCount = static_cast<int>(Ease::Punch) + 1;

// Eased progress; t outside [0, 1] is clamped.
float evaluate(Ease e, float t);

// The hash-argument name, e.g. "easeOutElastic", "linear", "spring".
std::string_view ease_name(Ease e);

// "easeOutElastic", "outelastic", "OutElastic", "linear", ... (case-insensitive).
std::optional<Ease> find_ease(std::string_view name);
// The hash-argument numeric codes 0 (easeInQuad) .. 32 (punch).
std::optional<Ease> ease_from_code(int code);
inline constexpr int kEaseCodeCount = 33;

// As above, but an unknown name or code gives linear and a warning line.
Ease ease_or_linear(std::string_view name);
Ease ease_or_linear(int code);

}  // namespace engine
