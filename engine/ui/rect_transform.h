#pragma once
// Layout of a UI element inside its parent's rectangle: anchors (normalised points of the
// parent's rect), a pivot (normalised point of its own rect), the pivot's offset from the
// anchors and the size beyond the anchors' span. Sizes are canvas units; the canvas maps them
// to screen pixels through its scale factor.
//
// The anchored position is the authority: it keeps the object's transform in place as the
// parent resizes. A script that moves the transform directly is taken over on the next
// layout, so local moves and anchored moves of UI objects both work.

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
    SNACK_CLASS(RectTransform)
  public:
    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchored_position{};
    Vec2 size_delta{100, 100};

    // Anchors spanning the whole parent with no margin.
    void stretch_to_parent() {
        anchor_min = {0, 0};
        anchor_max = {1, 1};
        size_delta = {0, 0};
        anchored_position = {0, 0};
    }

    RectTransform* parent_rect() const;
    Canvas* canvas() const;  // the nearest canvas in this object or above
    // Size in canvas units of this element's own space.
    Vec2 size() const;
    // Own rect relative to the pivot (x, y is the bottom left corner).
    Rect rect() const;

    // Lays out the chain from the root canvas down to this element.
    void layout();
    // Lays out this element alone, its parent being laid out already (top-down walks).
    void layout_self();
    // Bounding box of the element in canvas units, origin at the canvas's bottom left.
    Rect canvas_rect();
    // Bounding box in screen pixels, origin at the bottom left.
    Rect screen_rect();
    // The screen point in this element's own space (relative to the pivot); false when the
    // element is collapsed (a zero scale) and no point maps into it.
    // lay_out: false when the caller has just laid out every canvas.
    bool screen_to_local(Vec2 screen, Vec2& local, bool lay_out = true);
    bool contains_screen_point(Vec2 screen, bool lay_out = true);
    // The four corners in world space, counter-clockwise from the bottom left (the renderer
    // draws turned and scaled elements from them).
    void world_corners(Vec3 out[4]) const;

    static void describe(ClassBuilder<RectTransform>& b);

  private:
    friend class Canvas;
    Vec2 anchor_reference(const RectTransform* parent) const;
    void sync(const RectTransform* parent);

    bool synced_ = false;
    Vec2 synced_anchored_{};
    Vec3 synced_local_{};
};

}  // namespace engine
