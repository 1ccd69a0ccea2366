/*
 * Writes the layer and order on each update; while MyRenderer is unset, the object's own renderer
 * is looked up every time.
 */
#include "game/effects/SetSortingLayer.h"

namespace game {

void SetSortingLayer::update() {
    auto* r = MyRenderer.get();
    if (!r) r = game_object().get_component<engine::SortedRenderer>();
    if (!r) return;
    r->sorting_layer = MySortingLayer;
    r->sorting_order = MySortingOrderInLayer;
}

}  // namespace game
