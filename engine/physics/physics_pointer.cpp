/*
 * Finds the colliders under a screen point and reports them as pointer hits. Both sources map the
 * point to the world through the main camera, query their own physics world there and append to
 * the caller's list, adding nothing without a camera. Each object gets one hit per source,
 * carrying its depth and, if the lookup is wired, its sorting values.
 */
#include "engine/physics/physics_pointer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics3d.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// The search starts at first, so hits that other sources left in the list are not touched. An
// object with several colliders keeps the hit that is in front.
void add_unique(std::vector<PointerHit>& out, std::size_t first, const PointerHit& h) {
    for (std::size_t i = first; i < out.size(); ++i)
        if (out[i].object == h.object) {
            if (in_front(h, out[i])) out[i] = h;
            return;
        }
    out.push_back(h);
}

}  // namespace

PointerHit PhysicsPointer::hit_for(GameObject& obj, float depth) {
    PointerHit h;
    h.object = &obj;
    h.depth = depth;
    int layer = 0, order = 0;
    if (sorting_lookup && sorting_lookup(obj, layer, order)) {
        h.sorting_layer = layer;
        h.sorting_order = order;
    }
    return h;
}

bool PhysicsPointer::world_point(Vec2 screen, Vec2& out) {
    Camera* cam = Camera::main();
    if (!cam) return false;
    out = cam->screen_to_world_point({screen.x, screen.y, 0}).xy();
    return true;
}

void Pointer2DSource::hit_test(Vec2 screen, std::vector<PointerHit>& out) {
    Vec2 p;
    if (!PhysicsPointer::world_point(screen, p)) return;
    // The flag belongs to the shared world, so it is put back after this one query.
    bool triggers = world_.queries_hit_triggers;
    world_.queries_hit_triggers = true;
    std::vector<Collider2D*> found = world_.overlap_point_all(p, kDefaultRaycastLayers);
    world_.queries_hit_triggers = triggers;
    std::size_t first = out.size();
    for (Collider2D* c : found) {
        GameObject& o = c->game_object();
        add_unique(out, first, PhysicsPointer::hit_for(o, o.transform().position().z));
    }
}

void Pointer3DSource::hit_test(Vec2 screen, std::vector<PointerHit>& out) {
    Vec2 p;
    if (!PhysicsPointer::world_point(screen, p)) return;
    std::size_t first = out.size();
    for (Collider3D* c : world_.colliders_at(p)) {
        GameObject& o = c->game_object();
        if (o.layer == kIgnoreRaycastLayer) continue;
        // The depth is the near face of the box, not the object's own z.
        add_unique(out, first, PhysicsPointer::hit_for(o, c->bounds().min.z));
    }
}

}  // namespace engine
