#pragma once
// What the pointer hit and the events sent to it. Layers that own something pointable (the UI
// canvases, the 2D and 3D colliders) register a hit source; the input layer asks every source
// and sends press, drag and release to the best hit.

#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

struct PointerEvent {
    int finger = 0;
    Vec2 screen_position;  // pixels, origin bottom left
    Vec3 world_position;   // through the main camera, z = 0
    Vec2 delta;            // screen movement since the last event
    GameObject* target = nullptr;
};

struct PointerHit {
    GameObject* object = nullptr;
    bool ui = false;        // UI elements are above everything in the world
    int sorting_layer = 0;  // higher is in front
    int sorting_order = 0;  // higher is in front within a layer
    float depth = 0;        // nearer the camera (smaller z) is in front when the orders tie
};

// True when a is in front of b.
inline bool in_front(const PointerHit& a, const PointerHit& b) {
    if (a.ui != b.ui) return a.ui;
    if (a.sorting_layer != b.sorting_layer) return a.sorting_layer > b.sorting_layer;
    if (a.sorting_order != b.sorting_order) return a.sorting_order > b.sorting_order;
    return a.depth < b.depth;
}

class PointerHitSource {
  public:
    virtual ~PointerHitSource() = default;
    // Every pointable object under the screen point, in any order.
    virtual void hit_test(Vec2 screen, std::vector<PointerHit>& out) = 0;
};

// The hit sources of the running game (registered by the layers that own them).
class PointerHitSources {
  public:
    static void add(PointerHitSource* s);
    static void remove(PointerHitSource* s);
    // The frontmost hit over all sources; object is nullptr when nothing is there.
    static PointerHit frontmost(Vec2 screen);
    static std::vector<PointerHit> all(Vec2 screen);
};

}  // namespace engine
