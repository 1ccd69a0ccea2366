/*
 * Turns a stream of pointer events into a per-frame list of fingers. A frame starts with
 * begin_frame, which clears the last frame's ends and movement, and then passes its events to
 * apply, where each finger moves through its phases. At most one finger is primary, and while it
 * is tracked it alone moves the mouse position.
 */
#include "engine/input/touch.h"

#include <algorithm>

namespace engine {

void TouchTracker::begin_frame() {
    // Ended fingers must go first: the loop below would turn them stationary, and they would count
    // as held again.
    std::erase_if(fingers_, [](const Finger& f) { return f.touch.phase == TouchPhase::ended; });
    for (Finger& f : fingers_) {
        f.touch.phase = TouchPhase::stationary;
        f.touch.delta_position = {};
    }
}

TouchTracker::Finger* TouchTracker::find_mut(int finger_id) {
    for (Finger& f : fingers_)
        if (f.touch.finger_id == finger_id) return &f;
    return nullptr;
}

const TouchTracker::Finger* TouchTracker::find(int finger_id) const {
    return const_cast<TouchTracker*>(this)->find_mut(finger_id);
}

const TouchTracker::Finger* TouchTracker::primary() const {
    for (const Finger& f : fingers_)
        if (f.primary) return &f;
    return nullptr;
}

bool TouchTracker::apply(const InputEvent& e, bool multi_touch) {
    Finger* f = find_mut(e.finger);
    switch (e.type) {
        case InputEvent::Type::pointer_down: {
            // A finger that is still down swallows the repeat; one that ended this frame makes the
            // new press wait until its old entry is gone.
            if (f) return f->touch.phase != TouchPhase::ended;  // a repeated down is ignored
            bool any_held = std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& o) {
                return o.touch.phase != TouchPhase::ended;
            });
            if (!multi_touch && any_held) return true;  // only the first finger counts
            const Finger* p = primary();
            // The mouse button gets one edge per frame: a new first finger waits for the
            // frame after the old one lifted.
            if (p && p->touch.phase == TouchPhase::ended) return false;
            // Without multi-touch, secondary fingers that ended this frame must also leave the
            // list before a new press starts.
            if (!multi_touch && !fingers_.empty()) return false;
            Finger nf;
            nf.touch = {e.finger, e.position, {}, TouchPhase::began};
            nf.press_position = e.position;
            nf.primary = !p;
            if (nf.primary) mouse_ = e.position;
            fingers_.push_back(nf);
            return true;
        }
        case InputEvent::Type::pointer_move:
            if (!f) {
                if (e.finger == 0 && !primary()) mouse_ = e.position;  // a hovering mouse
                return true;
            }
            if (f->touch.phase == TouchPhase::ended) return false;
            if (e.position == f->touch.position) return true;
            // Movement adds up within a frame: going from 10 to 14 and then to 20 reports 10.
            f->touch.delta_position += e.position - f->touch.position;
            f->touch.position = e.position;
            // A finger in began stays there when it moves in its first frame, so the press remains
            // visible.
            if (f->touch.phase == TouchPhase::stationary) f->touch.phase = TouchPhase::moved;
            if (f->primary) mouse_ = e.position;
            return true;
        case InputEvent::Type::pointer_up:
            // Releases of untracked fingers are consumed, for example those keep_primary_only
            // dropped.
            if (!f || f->touch.phase == TouchPhase::ended) return true;
            if (f->touch.phase == TouchPhase::began) return false;
            f->touch.delta_position += e.position - f->touch.position;
            f->touch.position = e.position;
            f->touch.phase = TouchPhase::ended;
            if (f->primary) mouse_ = e.position;
            return true;
        default:
            return true;
    }
}

void TouchTracker::keep_primary_only() {
    std::erase_if(fingers_, [](const Finger& f) { return !f.primary; });
}

}  // namespace engine
