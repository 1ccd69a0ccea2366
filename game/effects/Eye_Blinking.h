#pragma once
// An eye that blinks while it is on: open for a random 0.4 to 0.6 s, shut for 1 to 2 s. It
// blinks its sprite, or its UI image when it has no sprite.

#include "engine/core/engine.h"

namespace game {

class Eye_Blinking : public engine::Component {
    SNACK_CLASS(Eye_Blinking)
  public:
    void on_enable() override;

  private:
    engine::Routine blink(engine::Component& picture);
};

}  // namespace game
