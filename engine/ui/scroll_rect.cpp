/*
 * Works in canvas space: the content and view rects are compared there, the permitted shift is
 * found, and only then is it converted into the content's own units and added to its anchored
 * position. Dragging goes through move_content, which limits the shift and tells the listeners;
 * set_normalized_position computes a target directly and tells nobody. Both leave an axis alone
 * when its switch is off, and do nothing without content or a view.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"

namespace engine {

RectTransform* ScrollRect::view() {
    if (RectTransform* v = viewport.get()) return v;
    return game_object().get_component<RectTransform>();
}

// Divides the hidden part before the view's edge by the whole hidden length. Content from -50 with
// width 300 in a view from 0 with width 100 hides 200, so the result is 50 / 200 = 0.25. Content
// no larger than the view gives 0, which also avoids dividing by zero.
Vec2 ScrollRect::normalized_position() {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return {0, 0};
    Rect cr = c->canvas_rect(), vr = v->canvas_rect();
    auto axis = [](float cmin, float csize, float vmin, float vsize) {
        float hidden = csize - vsize;
        return hidden > 0 ? (vmin - cmin) / hidden : 0.0f;
    };
    return {axis(cr.x, cr.width, vr.x, vr.width), axis(cr.y, cr.height, vr.y, vr.height)};
}

// The anchored position is measured in the parent's units, so the ratio comes from the parent and
// not the content. A parent 400 units wide that covers 800 canvas units gives 0.5.
Vec2 ScrollRect::content_units_per_canvas_unit() {
    RectTransform* c = content.get();
    RectTransform* p = c ? c->parent_rect() : nullptr;
    if (!p) return {1, 1};
    Rect pc = p->canvas_rect();
    Vec2 ps = p->size();
    return {pc.width > 0 ? ps.x / pc.width : 1, pc.height > 0 ? ps.y / pc.height : 1};
}

void ScrollRect::move_content(Vec2 canvas_delta) {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return;
    Rect cr = c->canvas_rect(), vr = v->canvas_rect();
    // Keep the content covering the view: its left edge at or left of the view's, and so on.
    auto clamp_axis = [](float d, float cmin, float csize, float vmin, float vsize) {
        // lo is never above 0 and hi never below it. Content from -50 to 250 in a view from 0 to
        // 100 may move between -150 and 50, so a drag of 80 is cut to 50.
        float lo = std::min(vmin + vsize - (cmin + csize), 0.0f);  // furthest it may go back
        float hi = std::max(vmin - cmin, 0.0f);                    // furthest it may go on
        return std::clamp(d, std::min(lo, hi), std::max(lo, hi));
    };
    Vec2 d{horizontal ? clamp_axis(canvas_delta.x, cr.x, cr.width, vr.x, vr.width) : 0,
           vertical ? clamp_axis(canvas_delta.y, cr.y, cr.height, vr.y, vr.height) : 0};
    if (d.x == 0 && d.y == 0) return;
    Vec2 k = content_units_per_canvas_unit();
    c->anchored_position += Vec2{d.x * k.x, d.y * k.y};
    Vec2 n = normalized_position();
    // Iterates over a copy, so a listener may add or remove listeners without upsetting this loop.
    std::vector<std::function<void(Vec2)>> listeners = on_value_changed;
    for (auto& f : listeners)
        if (f) f(n);
}

void ScrollRect::set_normalized_position(Vec2 n) {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return;
    Rect cr = c->canvas_rect(), vr = v->canvas_rect();
    // Inverse of normalized_position: 0.25 with 200 hidden puts the content's edge at -50. Content
    // smaller than the view is lined up with the view's left or bottom edge.
    auto target = [](float t, float csize, float vmin, float vsize) {
        return vmin - clamp01(t) * std::max(csize - vsize, 0.0f);
    };
    Vec2 d{horizontal ? target(n.x, cr.width, vr.x, vr.width) - cr.x : 0,
           vertical ? target(n.y, cr.height, vr.y, vr.height) - cr.y : 0};
    Vec2 k = content_units_per_canvas_unit();
    c->anchored_position += Vec2{d.x * k.x, d.y * k.y};
}

void ScrollRect::on_pointer_drag(const PointerEvent& e) {
    if (!is_active_and_enabled()) return;
    RectTransform* v = view();
    Canvas* cv = v ? v->canvas() : nullptr;
    float sf = cv ? cv->current_scale_factor() : 1;
    // Screen movement becomes canvas units: a delta of 30 at scale 2 moves the content by 15.
    move_content(e.delta / sf);
}

}  // namespace engine
