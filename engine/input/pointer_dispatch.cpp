#include "engine/input/pointer_dispatch.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

bool reachable(const Ref<GameObject>& obj) {
    return obj && !obj->destroying() && obj->active_in_hierarchy();
}

// Calls f on every enabled component of an active object, re-checking before each call so
// that a handler that disables, destroys or deactivates stops the rest.
template <class F>
void send(const Ref<GameObject>& obj, F f) {
    if (!reachable(obj)) return;
    std::vector<Ref<Component>> comps;
    comps.reserve(obj->components().size());
    for (const auto& c : obj->components())
        comps.emplace_back(c.get());
    for (const auto& c : comps)
        if (c && !c->destroying() && c->is_active_and_enabled() && reachable(obj)) f(*c);
}

Vec3 world_point(Vec2 screen) {
    if (Camera* cam = Camera::main()) {
        Vec3 w = cam->screen_to_world_point(Vec3{screen});
        return {w.x, w.y, 0};
    }
    return Vec3{screen};  // no camera: screen pixels stand in for world units
}

}  // namespace

bool PointerDispatcher::holding(int finger) const {
    return std::any_of(holds_.begin(), holds_.end(),
                       [&](const Hold& h) { return h.finger == finger && reachable(h.target); });
}

PointerEvent PointerDispatcher::event_for(const Hold& h, Vec2 position) const {
    PointerEvent e;
    e.finger = h.finger;
    e.screen_position = position;
    e.world_position = world_point(position);
    e.delta = position - h.last;
    e.target = h.target.get();
    return e;
}

void PointerDispatcher::press(const TouchTracker::Finger& f) {
    PointerHit hit = PointerHitSources::frontmost(f.press_position);
    if (!hit.object) return;
    Hold h{f.touch.finger_id, f.primary, Ref<GameObject>(hit.object), f.press_position};
    if (!reachable(h.target)) return;
    holds_.push_back(h);
    PointerEvent e = event_for(h, f.press_position);
    if (h.primary) send(h.target, [](Component& c) { c.on_mouse_down(); });
    send(h.target, [&](Component& c) { c.on_pointer_down(e); });
}

void PointerDispatcher::drag(Hold& h, const Touch& t) {
    PointerEvent e = event_for(h, t.position);
    h.last = t.position;
    if (h.primary) send(h.target, [](Component& c) { c.on_mouse_drag(); });
    send(h.target, [&](Component& c) { c.on_pointer_drag(e); });
}

void PointerDispatcher::release(Hold& h, const Touch& t, bool may_click) {
    PointerEvent e = event_for(h, t.position);
    h.last = t.position;
    if (h.primary) send(h.target, [](Component& c) { c.on_mouse_up(); });
    send(h.target, [&](Component& c) { c.on_pointer_up(e); });
    if (!may_click || !reachable(h.target)) return;
    if (PointerHitSources::frontmost(t.position).object != h.target.get()) return;
    send(h.target, [&](Component& c) { c.on_pointer_click(e); });
}

void PointerDispatcher::dispatch(const TouchTracker& touches) {
    // Handlers may change the input state (multi-touch off) or start new holds: work on
    // copies and settle the old holds before the new presses.
    std::vector<TouchTracker::Finger> fingers = touches.fingers();
    std::vector<Hold> holds;
    holds.swap(holds_);
    for (Hold& h : holds) {
        if (!reachable(h.target)) continue;  // destroyed or deactivated: no more calls
        auto it = std::find_if(fingers.begin(), fingers.end(),
                               [&](const auto& f) { return f.touch.finger_id == h.finger; });
        if (it == fingers.end()) {
            // The finger stopped counting (multi-touch switched off): let go, no click.
            release(h, Touch{h.finger, h.last, {}, TouchPhase::ended}, false);
        } else if (it->touch.phase == TouchPhase::ended) {
            release(h, it->touch, true);
        } else if (it->touch.phase != TouchPhase::began) {
            drag(h, it->touch);
            holds_.push_back(h);
        }
    }
    for (const auto& f : fingers)
        if (f.touch.phase == TouchPhase::began) press(f);
}

}  // namespace engine
