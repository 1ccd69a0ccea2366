/*
 * Returns the layer's cached position, refreshed when the name or list version differs; list
 * versions start at 1, so the first call looks up.
 */
#include "engine/render/sorted_renderer.h"

namespace engine {

int SortedRenderer::sorting_layer_order() const {
    std::uint32_t v = SortingLayers::version();
    if (cached_version_ != v || cached_layer_ != sorting_layer) {
        cached_layer_ = sorting_layer;
        cached_version_ = v;
        cached_order_ = SortingLayers::order_of(sorting_layer);
    }
    return cached_order_;
}

}  // namespace engine
