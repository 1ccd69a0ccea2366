/*
 * Supplies the pointer and offset arithmetic that the drag classes build on. A press records the
 * offset, and each later step adds it to the new pointer point. Both report false without a main
 * camera, and then leave the piece and its offset as they were.
 */
#include "game/interaction/DragCore.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace game {

bool DragCore::pointer_world(float depth, engine::Vec3& out) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        static bool warned = false;  // once: callers ask every frame
        if (!warned) SNACK_WARN("drag: no main camera to turn the pointer into a world point");
        warned = true;
        return false;
    }
    engine::Vec3 m = engine::Input::mouse_position();
    out = cam->screen_to_world_point({m.x, m.y, depth});
    return true;
}

bool DragCore::take_grab() {
    engine::Vec3 w;
    if (!pointer_world(w)) return false;
    // Keeps the piece from jumping to the pointer: piece at x = 2, pointer at 1.5 gives 0.5, so a
    // pointer at 3 puts it at 3.5.
    offset = transform().position() - w;
    return true;
}

bool DragCore::follow_pointer() {
    engine::Vec3 w;
    if (!pointer_world(w)) return false;
    transform().set_position(w + offset);
    return true;
}

engine::SpriteRenderer* DragCore::sprite() const {
    return game_object().get_component<engine::SpriteRenderer>();
}

void DragCore::set_sorting_order(int order) const {
    if (auto* s = sprite())
        s->sorting_order = order;
    else
        SNACK_TRACE(name() << ": no sprite to reorder");
}

void DragCore::set_axis(int axis, float v) {
    engine::Vec3 p = transform().position();
    (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
    transform().set_position(p);
}

}  // namespace game
