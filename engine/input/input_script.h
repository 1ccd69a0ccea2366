#pragma once
// Input written ahead of time for tests and scenarios: events due at a frame number or at a
// moment of real time on the (virtual) clock. Frame numbers count from 1, the first
// Engine::frame(). Real time, not game time, so a frozen game (time scale 0) still hears the
// player. Events due in the same frame go in the order they were added.

#include <cstdint>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input_event.h"

namespace engine {

class InputScript {
  public:
    InputScript& at_frame(std::int64_t frame, const InputEvent& e);
    InputScript& at_time(double real_seconds, const InputEvent& e);

    // Down at `frame`, up at the next frame.
    InputScript& tap(std::int64_t frame, Vec2 pos, int finger = 0);
    // Down at `frame` on `from`, one move per frame reaching `to` after `steps` frames, up on
    // `to` in the frame after the last move.
    InputScript& drag(std::int64_t frame, Vec2 from, Vec2 to, int steps, int finger = 0);
    // Down at `frame`, up at the same point `frames` later (at least one).
    InputScript& hold(std::int64_t frame, Vec2 pos, int frames, int finger = 0);
    // Key down at `frame`, up `hold_frames` later (at least one).
    InputScript& key(std::int64_t frame, Key k, int hold_frames = 1);

    // Moves the events due by this frame to `out`.
    void take_due(const Time& t, std::vector<InputEvent>& out);
    bool empty() const { return events_.empty(); }
    void clear() { events_.clear(); }

  private:
    struct Timed {
        bool by_frame;
        std::int64_t frame;
        double time;
        InputEvent event;
    };
    std::vector<Timed> events_;  // in the order they were added
};

}  // namespace engine
