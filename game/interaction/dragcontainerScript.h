#pragma once
// Scene data for a Drag1 piece on the same object: the drop box (lower x, upper x, lower y,
// upper y) and the local position to snap to after a drop inside it.

#include "engine/core/engine.h"

namespace game {

class dragcontainerScript : public engine::Component {
    SNACK_CLASS(dragcontainerScript)
  public:
    float gx = 0, lx = 0, gy = 0, ly = 0;
    engine::Vec3 pos{};

    static void describe(engine::ClassBuilder<dragcontainerScript>& b) {
        b.field("gx", &dragcontainerScript::gx)
            .field("lx", &dragcontainerScript::lx)
            .field("gy", &dragcontainerScript::gy)
            .field("ly", &dragcontainerScript::ly);
    }
};

}  // namespace game
