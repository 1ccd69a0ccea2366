/*
 * Makes box-shaped objects pointable: a source registers itself for its own lifetime, converts the
 * screen point to world space once, and tests it against the boxes of its engine's objects.
 */
#include "engine/input/pointer_area.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace engine {

void PointerArea::awake() {
    Input::get();
}

bool PointerArea::contains(Vec2 world) const {
    Vec3 s = transform().lossy_scale();
    Vec3 c = transform().position();
    float cx = c.x + offset.x * s.x, cy = c.y + offset.y * s.y;
    // fabs keeps the half extents positive under a mirroring scale: size 2 at scale -3 gives a
    // half width of 3. The offset above keeps its sign and is mirrored.
    float hw = std::fabs(size.x * s.x) / 2, hh = std::fabs(size.y * s.y) / 2;
    return std::fabs(world.x - cx) <= hw && std::fabs(world.y - cy) <= hh;
}

SimpleColliderSource::SimpleColliderSource(Engine& engine) : engine_(&engine) {
    PointerHitSources::add(this);
}

SimpleColliderSource::~SimpleColliderSource() {
    PointerHitSources::remove(this);
}

void SimpleColliderSource::hit_test(Vec2 screen, std::vector<PointerHit>& out) {
    if (!Engine::has_current() || &Engine::current() != engine_) return;
    Camera* cam = Camera::main();
    Vec2 world = cam ? cam->screen_to_world_point(Vec3{screen}).xy() : screen;
    engine_->for_each_object([&](GameObject& o) {
        if (o.destroying() || !o.active_in_hierarchy()) return true;
        for (PointerArea* a : o.get_components<PointerArea>()) {
            if (!a->enabled() || !a->contains(world)) continue;
            out.push_back(
                {&o, false, a->sorting_layer, a->sorting_order, o.transform().position().z});
            // One hit per object: the first enabled box that contains the point supplies the
            // sorting fields.
            break;
        }
        return true;
    });
}

}  // namespace engine
