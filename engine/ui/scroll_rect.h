#pragma once
// A scroll view: dragging over it moves its content inside the viewport (this object's rect
// unless one is set), kept within the content's edges. Disabling the component stops
// scrolling. The normalised position is 0 at the left/bottom edge and 1 at the right/top.

#include <functional>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollRect : public Component {
    SNACK_CLASS(ScrollRect)
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    std::vector<std::function<void(Vec2)>> on_value_changed;

    Vec2 normalized_position();
    void set_normalized_position(Vec2 n);

    void on_pointer_drag(const PointerEvent& e) override;

    static void describe(ClassBuilder<ScrollRect>& b) {
        b.field("horizontal", &ScrollRect::horizontal).field("vertical", &ScrollRect::vertical);
    }

  private:
    RectTransform* view();
    // Content units per canvas unit along x and y (1 when unknown).
    Vec2 content_units_per_canvas_unit();
    void move_content(Vec2 canvas_delta);
};

}  // namespace engine
