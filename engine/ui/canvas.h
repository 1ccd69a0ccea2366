#pragma once
// A canvas holds UI elements. A root canvas in a screen-space mode covers the screen (or its
// camera's part of it): its rect is the screen size divided by the scale factor, so layouts
// made for a reference resolution keep their proportions. UI graphics draw per canvas, by
// canvas order, then in hierarchy order (later siblings on top).

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/visual.h"

namespace engine {

class RectTransform;

enum class RenderMode { screen_space_overlay, screen_space_camera, world_space };

class Canvas : public Visual {
    SNACK_CLASS(Canvas)
  public:
    Canvas() = default;
    Canvas(const Canvas& o);
    ~Canvas() override;

    RenderMode render_mode = RenderMode::screen_space_overlay;
    std::string sorting_layer = "Default";
    int sorting_order = 0;
    // A nested canvas sorts with its own order only when this is set; otherwise its
    // elements draw among its parent canvas's.
    bool override_sorting = false;
    Ref<Camera> world_camera;  // camera and world modes; the main camera when empty
    float plane_distance = 100;
    float scale_factor = 1;  // used without a canvas scaler

    VisualKind visual_kind() const override { return VisualKind::canvas; }
    bool is_root() const;
    Canvas* root_canvas() const;
    // True when this canvas starts a draw group of its own.
    bool sorts_itself() const { return override_sorting || is_root(); }
    // The scale factor in force (from the root canvas and its scaler).
    float current_scale_factor() const;
    // The pixel area the root canvas covers: the screen, or its camera's pixel rect.
    Rect pixel_rect() const;
    Camera* camera() const;
    RectTransform* rect_transform() const;

    Vec2 world_to_screen(Vec3 world) const;
    Vec3 screen_to_world(Vec2 screen) const;

    // Every canvas that has woken and not yet been destroyed.
    static const std::vector<Canvas*>& all();

    void awake() override;

    static void describe(ClassBuilder<Canvas>& b) {
        b.field("sorting_order", &Canvas::sorting_order)
            .field("sorting_layer", &Canvas::sorting_layer)
            .field("override_sorting", &Canvas::override_sorting)
            .field("render_mode", &Canvas::render_mode);
    }

  private:
    friend class RectTransform;
    // Root canvases in screen modes: size and place its rect over its pixel area.
    void place_root();
    bool registered_ = false;
};

}  // namespace engine
