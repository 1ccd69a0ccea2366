/*
 * Places root canvases over their pixel area and converts points between world and screen. Mode,
 * scale and camera are taken from the root canvas, so a nested canvas answers as its root does.
 * Woken canvases share one registry: the first to enter adds the UI hit source for the pointer and
 * the last to leave removes it.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_hit_source.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {
std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> r;
    return r;
}
}  // namespace

// registered_ is left false here: a copy enters the registry through its own awake, and one
// destroyed before waking leaves the registry alone.
Canvas::Canvas(const Canvas& o)
    : Visual(o),
      render_mode(o.render_mode),
      sorting_layer(o.sorting_layer),
      sorting_order(o.sorting_order),
      override_sorting(o.override_sorting),
      world_camera(o.world_camera),
      plane_distance(o.plane_distance),
      scale_factor(o.scale_factor) {}

const std::vector<Canvas*>& Canvas::all() {
    return registry();
}

void Canvas::awake() {
    if (!game_object().get_component<RectTransform>()) game_object().add_component<RectTransform>();
    game_object().scene().engine().ensure_module<UiLayout>();
    // Tested before the push below, so the hit source is added only when the registry goes from
    // empty to one.
    if (registry().empty()) PointerHitSources::add(&UiHitSource::instance());
    registry().push_back(this);
    registered_ = true;
}

Canvas::~Canvas() {
    if (!registered_) return;
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    if (r.empty()) PointerHitSources::remove(&UiHitSource::instance());
}

// Disabled ancestors are passed over, so a canvas below a disabled one still counts as a root.
bool Canvas::is_root() const {
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (Canvas* c = p->game_object().get_component<Canvas>(); c && c->enabled()) return false;
    return true;
}

// The climb keeps overwriting its result, so the topmost enabled ancestor wins; with none it
// returns this canvas, never null.
Canvas* Canvas::root_canvas() const {
    auto* root = const_cast<Canvas*>(this);
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (Canvas* c = p->game_object().get_component<Canvas>(); c && c->enabled()) root = c;
    return root;
}

RectTransform* Canvas::rect_transform() const {
    return game_object().get_component<RectTransform>();
}

Camera* Canvas::camera() const {
    if (Camera* c = world_camera.get()) return c;
    return Camera::main();
}

Rect Canvas::pixel_rect() const {
    Canvas* root = root_canvas();
    if (root->render_mode == RenderMode::screen_space_camera)
        if (Camera* cam = root->camera()) return cam->pixel_rect();
    return Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Canvas::current_scale_factor() const {
    Canvas* root = root_canvas();
    if (root->render_mode == RenderMode::world_space) return 1;
    float f = root->scale_factor;
    if (auto* s = root->game_object().get_component<CanvasScaler>(); s && s->enabled()) {
        Rect px = pixel_rect();
        f = s->factor_for({px.width, px.height});
    }
    // Callers divide by this factor, so zero, negative and NaN values become 1.
    return f > 0 ? f : 1;
}

// Overlay example: a 1600x1200 screen at factor 2 gives an 800x600 rect, scaled by 2 and centred
// at (800, 600), so one world unit is one pixel.
void Canvas::place_root() {
    RectTransform* rt = rect_transform();
    if (!rt || render_mode == RenderMode::world_space) {
        if (rt) rt->sync(nullptr);
        return;
    }
    Rect px = pixel_rect();
    float sf = current_scale_factor();
    rt->size_delta = {px.width / sf, px.height / sf};
    rt->pivot = {0.5f, 0.5f};
    rt->anchor_min = rt->anchor_max = {0.5f, 0.5f};
    Vec3 centre{px.x + px.width / 2, px.y + px.height / 2, 0};
    float world_scale = sf;
    Camera* cam = render_mode == RenderMode::screen_space_camera ? camera() : nullptr;
    if (cam) {
        Vec3 c = cam->transform().position();
        centre = {c.x, c.y, c.z + plane_distance};
        // World units per canvas unit. A camera 10 units high over 1000 pixels at factor 2 gives
        // 10 * 2 / 1000 = 0.02, and the 500 unit high rect then spans 10.
        world_scale = px.height > 0 ? cam->world_height() * sf / px.height : 1;
    }
    Transform& t = transform();
    t.set_rotation(Quat::identity());
    t.set_position(centre);
    Vec3 s{world_scale, world_scale, world_scale};
    // The parent's scale multiplies the local one, so it is divided out to reach the wanted world
    // scale.
    t.set_local_scale(t.parent() ? safe_divide(s, t.parent()->lossy_scale()) : s);
    rt->sync(nullptr);
}

Vec2 Canvas::world_to_screen(Vec3 world) const {
    Canvas* root = root_canvas();
    if (root->render_mode != RenderMode::screen_space_overlay)
        if (Camera* cam = root->camera()) return cam->world_to_screen_point(world).xy();
    return world.xy();
}

Vec3 Canvas::screen_to_world(Vec2 screen) const {
    Canvas* root = root_canvas();
    if (root->render_mode != RenderMode::screen_space_overlay)
        if (Camera* cam = root->camera()) {
            Vec3 w = cam->screen_to_world_point({screen.x, screen.y, 0});
            // The camera supplies x and y, while z is the root canvas's own depth.
            return {w.x, w.y, root->transform().position().z};
        }
    return {screen.x, screen.y, 0};
}

}  // namespace engine
