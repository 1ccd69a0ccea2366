/*
 * Picks the camera in use and converts points between world units, the 0 to 1 viewport and screen
 * pixels. The direct screen-to-world conversions go through the viewport. pixel_rect() supplies
 * both the pixel mapping and, by way of aspect(), the visible world width, so letterboxing reaches
 * them together. Nothing is cached here: each conversion works from the current rect and
 * transform.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"

namespace engine {

Camera* Camera::main() {
    if (!Engine::has_current()) return nullptr;
    Engine& e = Engine::current();
    Camera* any = nullptr;
    Camera* tagged = nullptr;
    e.for_each_object([&](GameObject& o) {
        if (!o.active_in_hierarchy()) return true;
        for (auto* c : o.get_components<Camera>()) {
            if (!c->enabled()) continue;
            // Kept as the fallback in case no tagged camera turns up.
            if (!any) any = c;
            if (o.compare_tag("MainCamera")) {
                tagged = c;
                return false;
            }
        }
        return true;
    });
    return tagged ? tagged : any;
}

Rect Camera::pixel_rect() const {
    float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    Rect r{rect.x * sw, rect.y * sh, rect.width * sw, rect.height * sh};
    if (forced_aspect > 0 && r.width > 0 && r.height > 0) {
        float a = r.width / r.height;
        if (a > forced_aspect) {  // too wide: bars left and right
            // On a 1920x1080 screen a forced 4:3 gives w = 1440 and moves x by 240.
            float w = r.height * forced_aspect;
            r.x += (r.width - w) / 2;
            r.width = w;
        } else {  // too tall: bars top and bottom
            float h = r.width / forced_aspect;
            r.y += (r.height - h) / 2;
            r.height = h;
        }
    }
    return r;
}

float Camera::aspect() const {
    Rect r = pixel_rect();
    // A rect without height reports 1, which keeps world_width() finite.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vec3 Camera::viewport_to_world_point(Vec3 v) const {
    Vec3 c = transform().position();
    return {c.x + (v.x - 0.5f) * world_width(), c.y + (v.y - 0.5f) * world_height(), c.z + v.z};
}

Vec3 Camera::world_to_viewport_point(Vec3 w) const {
    Vec3 c = transform().position();
    float ww = world_width(), wh = world_height();
    // With no visible world size the point lands in the middle, 0.5, instead of dividing by zero.
    return {ww > 0 ? (w.x - c.x) / ww + 0.5f : 0.5f, wh > 0 ? (w.y - c.y) / wh + 0.5f : 0.5f,
            w.z - c.z};
}

Vec3 Camera::screen_to_viewport_point(Vec3 s) const {
    Rect r = pixel_rect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0,
            s.z};
}

Vec3 Camera::viewport_to_screen_point(Vec3 v) const {
    Rect r = pixel_rect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::screen_to_world_point(Vec3 s) const {
    return viewport_to_world_point(screen_to_viewport_point(s));
}
Vec3 Camera::world_to_screen_point(Vec3 w) const {
    return viewport_to_screen_point(world_to_viewport_point(w));
}

}  // namespace engine
