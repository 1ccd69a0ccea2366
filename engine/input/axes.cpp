/*
 * Turns held keys into a raw direction and a gliding value for each axis, and looks either up by
 * name.
 */
#include "engine/input/axes.h"

#include <algorithm>

namespace engine {

void InputAxes::update(const KeyState& keys, double real_dt) {
    auto dt = static_cast<float>(real_dt);
    for (Axis& a : axes_) {
        float pos = keys.held(a.positive) || keys.held(a.positive_alt) ? 1.0f : 0.0f;
        float neg = keys.held(a.negative) || keys.held(a.negative_alt) ? 1.0f : 0.0f;
        a.raw = pos - neg;
        if (a.raw == 0) {
            float step = kGravity * dt;
            // Stopping at 0 prevents overshoot: 0.1 less a step of 0.3 gives 0, not -0.2.
            a.smooth =
                a.smooth > 0 ? std::max(0.0f, a.smooth - step) : std::min(0.0f, a.smooth + step);
        } else {
            if (a.smooth * a.raw < 0) a.smooth = 0;  // reversing snaps through rest
            // After a reversal from 1, an update of 0.1 s therefore gives -0.3, not 0.7.
            a.smooth = std::clamp(a.smooth + a.raw * kSensitivity * dt, -1.0f, 1.0f);
        }
    }
}

std::optional<float> InputAxes::value(std::string_view name, bool raw) const {
    for (const Axis& a : axes_)
        if (a.name == name) return raw ? a.raw : a.smooth;
    return std::nullopt;
}

}  // namespace engine
