/*
 * Holds one handler for the whole program and sends each coin request to it, or to the trace when
 * none is set. Requests from a scene object are first turned into a world position.
 */
#include "game/economy/coin_events.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace game::coins {
namespace {
// A static inside a function is built on first use, so the handler can be set at any point of
// start-up.
GenerateFn& handler() {
    static GenerateFn h;
    return h;
}
}  // namespace

void generate(engine::Vec3 from) {
    if (handler())
        handler()(from);
    else
        SNACK_TRACE("coin asked for at (" << from.x << ", " << from.y
                                          << ") with no wallet in the scene");
}

engine::Vec3 world_point(engine::GameObject& obj) {
    auto* r = obj.get_component<engine::RectTransform>();
    engine::Canvas* c = r ? r->canvas() : nullptr;
    engine::Camera* cam = engine::Camera::main();
    // Only overlay elements need converting; without a canvas or a main camera the plain position
    // is used.
    if (!c || !cam || c->root_canvas()->render_mode != engine::RenderMode::screen_space_overlay)
        return obj.transform().position();
    engine::Rect px = r->screen_rect();
    // The centre in pixels: x 100 with width 40 gives 120.
    engine::Vec3 w = cam->screen_to_world_point({px.x + px.width / 2, px.y + px.height / 2, 0});
    return {w.x, w.y, 0};
}

void generate(engine::GameObject& from) {
    generate(world_point(from));
}

void set_generate_handler(GenerateFn fn) {
    handler() = std::move(fn);
}
bool has_handler() {
    return static_cast<bool>(handler());
}

}  // namespace game::coins
