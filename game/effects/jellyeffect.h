#pragma once
// A jelly wobble: a quick squash across, then, from the end of its first pass, a slower
// squash the other way for ever.

#include "engine/core/engine.h"

namespace game {

class jellyeffect : public engine::Component {
    SNACK_CLASS(jellyeffect)
  public:
    void start() override;
    // Called by name when the first squash completes a pass.
    void scaleeffect();

    static void describe(engine::ClassBuilder<jellyeffect>& b) {
        b.method("scaleeffect", &jellyeffect::scaleeffect);
    }
};

}  // namespace game
