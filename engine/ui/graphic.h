#pragma once
// A UI element that draws inside a canvas: a colour and whether it catches the pointer.

#include "engine/core/class_info.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/visual.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Visual {
  public:
    Color color = Color::white();
    // Catches the pointer (whatever its alpha) so that what lies below gets nothing.
    bool raycast_target = true;

    VisualKind visual_kind() const override { return VisualKind::graphic; }
    RectTransform* rect_transform() const;
    Canvas* canvas() const;

  protected:
    template <class T>
    static void describe_graphic(ClassBuilder<T>& b) {
        b.property(
             "alpha", [](const T& g) { return g.color.a; }, [](T& g, float v) { g.color.a = v; })
            .property(
                "raycast_target", [](const T& g) { return g.raycast_target; },
                [](T& g, bool v) { g.raycast_target = v; });
    }
};

}  // namespace engine
