#pragma once
// Holds a renderer on a chosen sorting layer and order, every frame, whatever else sets them.

#include <string>

#include "engine/core/engine.h"
#include "engine/render/sorted_renderer.h"

namespace game {

class SetSortingLayer : public engine::Component {
    SNACK_CLASS(SetSortingLayer)
  public:
    engine::Ref<engine::SortedRenderer> MyRenderer;  // the object's own renderer when unset
    std::string MySortingLayer = "Default";
    int MySortingOrderInLayer = 0;

    void update() override;

    static void describe(engine::ClassBuilder<SetSortingLayer>& b) {
        b.field("MySortingLayer", &SetSortingLayer::MySortingLayer)
            .field("MySortingOrderInLayer", &SetSortingLayer::MySortingOrderInLayer);
    }
};

}  // namespace game
