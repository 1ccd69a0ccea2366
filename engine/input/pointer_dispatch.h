#pragma once
// Sends press, drag and release to what a finger pressed. The object hit at the press keeps
// the finger until it lifts, even when the finger wanders off it; a release over the same
// object is also a click (on_pointer_click, the "mouse up as button" of scripts). Drag calls
// come every frame between the press frame and the release frame, moved or not. The mouse
// hooks go with the first finger only (the one that is the mouse); the pointer hooks go with
// every finger that counts. An object destroyed or deactivated while held loses the finger.

#include <vector>

#include "engine/core/ref.h"
#include "engine/input/touch.h"

namespace engine {

class GameObject;
struct PointerEvent;

class PointerDispatcher {
  public:
    // Once per frame, after the frame's events were applied to the tracker.
    void dispatch(const TouchTracker& touches);
    bool holding(int finger) const;

  private:
    struct Hold {
        int finger = 0;
        bool primary = false;
        Ref<GameObject> target;
        Vec2 last;
    };
    void press(const TouchTracker::Finger& f);
    void drag(Hold& h, const Touch& t);
    void release(Hold& h, const Touch& t, bool may_click);
    PointerEvent event_for(const Hold& h, Vec2 position) const;

    std::vector<Hold> holds_;
};

}  // namespace engine
