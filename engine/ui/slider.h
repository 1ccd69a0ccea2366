#pragma once
// A value between a minimum and a maximum (whole numbers when asked), shown by a fill rect
// whose anchors follow the value and a handle placed at it. Pressing or dragging over the
// slider moves the value to the pointer when it is interactable.

#include <functional>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

enum class SliderDirection { left_to_right, right_to_left, bottom_to_top, top_to_bottom };

class Slider : public Selectable {
    SNACK_CLASS(Slider)
  public:
    Slider() = default;
    Slider(const Slider& o)
        : Selectable(o),
          min_value(o.min_value),
          max_value(o.max_value),
          whole_numbers(o.whole_numbers),
          direction(o.direction),
          fill_rect(o.fill_rect),
          handle_rect(o.handle_rect),
          value_(o.value_) {}

    float min_value = 0;
    float max_value = 1;
    bool whole_numbers = false;
    SliderDirection direction = SliderDirection::left_to_right;
    Ref<RectTransform> fill_rect;
    Ref<RectTransform> handle_rect;
    std::vector<std::function<void(float)>> on_value_changed;

    float value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); listeners run when it changes.
    void set_value(float v) { apply(v, true); }
    void set_value_without_notify(float v) { apply(v, false); }
    float normalized_value() const;
    void set_normalized_value(float n);

    void awake() override { update_visuals(); }
    void on_pointer_down(const PointerEvent& e) override;
    void on_pointer_drag(const PointerEvent& e) override;

    static void describe(ClassBuilder<Slider>& b) {
        describe_selectable(b);
        b.field("min_value", &Slider::min_value)
            .field("max_value", &Slider::max_value)
            .field("whole_numbers", &Slider::whole_numbers)
            .property(
                "value", [](const Slider& s) { return s.value(); },
                [](Slider& s, float v) { s.set_value(v); });
    }

  private:
    void apply(float v, bool notify);
    void update_visuals();
    void move_to_pointer(Vec2 screen);
    float value_ = 0;
};

}  // namespace engine
