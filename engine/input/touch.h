#pragma once
// Fingers on the screen as scripts see them, and the tracker that turns backend events into
// per-frame touches. The mouse counts as finger 0, so touch scripts play with a mouse too.

#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_event.h"

namespace engine {

enum class TouchPhase { began, moved, stationary, ended };

struct Touch {
    int finger_id = 0;
    Vec2 position;        // pixels, origin bottom left
    Vec2 delta_position;  // movement this frame
    TouchPhase phase = TouchPhase::began;
};

class TouchTracker {
  public:
    struct Finger {
        Touch touch;
        Vec2 press_position;
        bool primary = false;  // the finger that drives the mouse button
    };

    // Drops the fingers that ended last frame and makes the rest stationary.
    void begin_frame();
    // Applies one event; false when the finger already had its press or release this frame,
    // so the event must wait for the next frame (a tap always spans two frames).
    bool apply(const InputEvent& e, bool multi_touch);
    // Forgets every finger but the primary one (multi-touch switched off).
    void keep_primary_only();

    const std::vector<Finger>& fingers() const { return fingers_; }
    const Finger* find(int finger_id) const;
    const Finger* primary() const;
    Vec2 mouse_position() const { return mouse_; }

  private:
    Finger* find_mut(int finger_id);
    std::vector<Finger> fingers_;  // in the order they went down
    Vec2 mouse_;
};

}  // namespace engine
