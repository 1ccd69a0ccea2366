/*
 * Each change of value goes through apply, which limits it, redraws the fill and handle, and then
 * tells the listeners. Pointer input is first turned into a fraction of the slider's rect, and
 * from there into a value. Direction matters only in the pointer and visual steps; the stored
 * value knows nothing of it.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/pointer.h"

namespace engine {

void Slider::apply(float v, bool notify) {
    // The limits may be given in either order; std::clamp needs the lower one first.
    float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
    // Only NaN differs from itself, and clamping would let it through.
    if (v != v) v = lo;
    v = std::clamp(v, lo, hi);
    if (whole_numbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // Redrawn even when the value is unchanged, since the limits or direction may have changed
    // since the last call.
    update_visuals();
    if (!changed || !notify) return;
    std::vector<std::function<void(float)>> listeners = on_value_changed;
    for (auto& f : listeners)
        if (f) f(v);
}

// Also works with swapped limits: from 10 to 0, a value of 2.5 gives 0.75.
float Slider::normalized_value() const {
    if (max_value == min_value) return 0;
    return clamp01((value_ - min_value) / (max_value - min_value));
}

void Slider::set_normalized_value(float n) {
    set_value(min_value + (max_value - min_value) * clamp01(n));
}

void Slider::update_visuals() {
    bool vertical =
        direction == SliderDirection::bottom_to_top || direction == SliderDirection::top_to_bottom;
    bool reversed =
        direction == SliderDirection::right_to_left || direction == SliderDirection::top_to_bottom;
    float n = normalized_value();
    auto axis = [vertical](Vec2& v) -> float& { return vertical ? v.y : v.x; };
    // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed, with the handle at 0.3 or 0.7.
    // Anchors on the other axis are untouched.
    if (RectTransform* f = fill_rect.get()) {
        axis(f->anchor_min) = reversed ? 1 - n : 0;
        axis(f->anchor_max) = reversed ? 1 : n;
    }
    if (RectTransform* h = handle_rect.get())
        axis(h->anchor_min) = axis(h->anchor_max) = reversed ? 1 - n : n;
}

void Slider::move_to_pointer(Vec2 screen) {
    if (!usable()) return;
    RectTransform* r = game_object().get_component<RectTransform>();
    Vec2 local;
    if (!r || !r->screen_to_local(screen, local)) return;
    Rect box = r->rect();
    bool vertical =
        direction == SliderDirection::bottom_to_top || direction == SliderDirection::top_to_bottom;
    bool reversed =
        direction == SliderDirection::right_to_left || direction == SliderDirection::top_to_bottom;
    float len = vertical ? box.height : box.width;
    if (len <= 0) return;
    // With the box starting at -50 and 200 wide, a local x of 0 gives 0.25, or 0.75 when reversed.
    float n = clamp01(((vertical ? local.y - box.y : local.x - box.x)) / len);
    set_normalized_value(reversed ? 1 - n : n);
}

void Slider::on_pointer_down(const PointerEvent& e) {
    Selectable::on_pointer_down(e);
    move_to_pointer(e.screen_position);
}

void Slider::on_pointer_drag(const PointerEvent& e) {
    move_to_pointer(e.screen_position);
}

}  // namespace engine
