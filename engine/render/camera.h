#pragma once
// The orthographic camera. Screen points are in pixels with the origin at the bottom left
// and y up; viewport points run from 0 to 1 over the camera's rect; the camera looks along +z.

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 1, height = 1;
};

class Camera : public Component {
    SNACK_CLASS(Camera)
  public:
    float orthographic_size = 5;  // half the visible height in world units
    Color background{0.55f, 0.8f, 0.95f, 1};
    int depth = 0;
    // Part of the screen the camera draws into (normalised); letterboxing sets this.
    Rect rect{};
    // > 0 forces this width/height ratio, letterboxed inside the screen.
    float forced_aspect = 0;

    // The first enabled camera tagged "MainCamera", else the first enabled camera.
    static Camera* main();

    float aspect() const;
    // Pixel rectangle the camera draws into.
    Rect pixel_rect() const;
    float world_height() const { return orthographic_size * 2; }
    float world_width() const { return world_height() * aspect(); }

    Vec3 screen_to_world_point(Vec3 screen) const;
    Vec3 world_to_screen_point(Vec3 world) const;
    Vec3 viewport_to_world_point(Vec3 viewport) const;
    Vec3 world_to_viewport_point(Vec3 world) const;
    Vec3 screen_to_viewport_point(Vec3 screen) const;
    Vec3 viewport_to_screen_point(Vec3 viewport) const;

    static void describe(ClassBuilder<Camera>& b) {
        b.field("orthographic_size", &Camera::orthographic_size).field("depth", &Camera::depth);
    }
};

}  // namespace engine
