/*
 * Installs the lookup that gives pointer hits the layer and order of the object's SortedRenderer;
 * an object without one reports false and keeps the default sorting.
 */
#include "engine/physics/sprite_sorting.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_pointer.h"
#include "engine/render/sorted_renderer.h"

namespace engine {

void use_sprite_sorting_for_pointer_hits() {
    PhysicsPointer::sorting_lookup = [](const GameObject& o, int& layer, int& order) {
        auto* r = o.get_component<SortedRenderer>();
        if (!r) return false;
        layer = r->sorting_layer_order();
        order = r->sorting_order;
        return true;
    };
}

}  // namespace engine
