/*
 * Breaks gestures into single timed events and hands over those whose frame or time has come. Due
 * events leave in the order they were added, not sorted by due moment, and each is delivered once.
 */
#include "engine/input/input_script.h"

#include <algorithm>

namespace engine {

InputScript& InputScript::at_frame(std::int64_t frame, const InputEvent& e) {
    events_.push_back({true, frame, 0, e});
    return *this;
}

InputScript& InputScript::at_time(double real_seconds, const InputEvent& e) {
    events_.push_back({false, 0, real_seconds, e});
    return *this;
}

InputScript& InputScript::tap(std::int64_t frame, Vec2 pos, int finger) {
    return at_frame(frame, InputEvent::down(pos, finger))
        .at_frame(frame + 1, InputEvent::up(pos, finger));
}

InputScript& InputScript::hold(std::int64_t frame, Vec2 pos, int frames, int finger) {
    return at_frame(frame, InputEvent::down(pos, finger))
        .at_frame(frame + std::max(1, frames), InputEvent::up(pos, finger));
}

InputScript& InputScript::drag(std::int64_t frame, Vec2 from, Vec2 to, int steps, int finger) {
    steps = std::max(1, steps);
    at_frame(frame, InputEvent::down(from, finger));
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps from x = 0 to x = 8, the moves land on 2, 4, 6 and 8, one per frame, and
        // the release follows in frame + 5.
        float k = static_cast<float>(i) / static_cast<float>(steps);
        at_frame(frame + i, InputEvent::move(Vec2::lerp_unclamped(from, to, k), finger));
    }
    return at_frame(frame + steps + 1, InputEvent::up(to, finger));
}

InputScript& InputScript::key(std::int64_t frame, Key k, int hold_frames) {
    return at_frame(frame, InputEvent::key_down(k))
        .at_frame(frame + std::max(1, hold_frames), InputEvent::key_up(k));
}

void InputScript::take_due(const Time& t, std::vector<InputEvent>& out) {
    auto due = [&](const Timed& e) {
        // Comparing with <= also delivers overdue events, and the small margin accepts a clock
        // that falls just short through rounding.
        return e.by_frame ? e.frame <= t.frame_count : e.time <= t.unscaled_time + 1e-9;
    };
    for (const Timed& e : events_)
        if (due(e)) out.push_back(e.event);
    // The same test on an unchanged t removes exactly the events copied above.
    std::erase_if(events_, due);
}

}  // namespace engine
