#pragma once
// A world-space renderer placed in the draw order by sorting layer, then sorting order, then
// hierarchy order: sprites and toolkit text meshes.

#include <string>

#include "engine/core/class_info.h"
#include "engine/core/math.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/visual.h"

namespace engine {

class SortedRenderer : public Visual {
  public:
    Color color = Color::white();
    std::string sorting_layer = "Default";
    int sorting_order = 0;

    VisualKind visual_kind() const override { return VisualKind::renderer; }
    // False when there is nothing to draw (no sprite, no text).
    virtual bool has_content() const = 0;
    // Position of the sorting layer (back = 0), cached until the name or the list changes.
    int sorting_layer_order() const;

  protected:
    template <class T>
    static void describe_sorting(ClassBuilder<T>& b) {
        b.property(
             "sorting_layer", [](const T& r) { return r.sorting_layer; },
             [](T& r, std::string v) { r.sorting_layer = std::move(v); })
            .property(
                "sorting_order", [](const T& r) { return r.sorting_order; },
                [](T& r, int v) { r.sorting_order = v; })
            .property(
                "alpha", [](const T& r) { return r.color.a; },
                [](T& r, float v) { r.color.a = v; });
    }

  private:
    mutable std::string cached_layer_;
    mutable std::uint32_t cached_version_ = 0;
    mutable int cached_order_ = 0;
};

}  // namespace engine
