#pragma once
// The order the front end draws in, rebuilt each frame from the scene in one walk:
//   world: every active, enabled sprite and text mesh with something to show, by sorting
//          layer, then sorting order, then hierarchy order;
//   ui:    one group per canvas that sorts itself (root canvases and nested ones with their
//          own sorting), world and camera canvases first, then overlay canvases, each by
//          sorting layer, sorting order and hierarchy order; inside a group the graphics in
//          hierarchy order (later siblings on top).
// Pass the same list every frame to reuse its storage.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class Engine;
class Graphic;
class SortedRenderer;
class SpriteMask;

struct UiDrawGroup {
    Canvas* canvas = nullptr;
    std::vector<Graphic*> graphics;  // back to front
};

class DrawList {
  public:
    std::vector<SortedRenderer*> world;  // back to front
    std::vector<SpriteMask*> masks;      // every active, enabled sprite mask
    std::vector<UiDrawGroup> ui;         // back to front

    // Rebuilds the list for the running engine; either half may be left out.
    void build(bool with_world = true, bool with_ui = true);

  private:
    template <class T>
    struct Key {
        int layer, order;
        std::uint32_t seq;  // hierarchy order
        T item;
        bool operator<(const Key& o) const {
            if (layer != o.layer) return layer < o.layer;
            if (order != o.order) return order < o.order;
            return seq < o.seq;
        }
    };
    struct Walk;
    std::vector<Key<SortedRenderer*>> world_keys_;
    std::vector<Key<std::size_t>> group_keys_;
    std::vector<UiDrawGroup> groups_;  // in hierarchy order, before sorting
};

}  // namespace engine
