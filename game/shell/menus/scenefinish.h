#pragma once
// The end of a task scene: the "next" button bounces in and the two task voices play.

#include "engine/core/engine.h"

namespace game {

class scenefinish : public engine::Component {
    SNACK_CLASS(scenefinish)
  public:
    static constexpr engine::Vec2 kNextAt{8.91f, -1.14f};

    void endscene();
    // Animation events that are wired in the scenes but have nothing to do.
    void nexteffect() {}
    void next() {}

    static void describe(engine::ClassBuilder<scenefinish>& b) {
        b.method("endscene", &scenefinish::endscene)
            .method("nexteffect", &scenefinish::nexteffect)
            .method("next", &scenefinish::next);
    }
};

}  // namespace game
