#pragma once
// A heart that pulses down to 0.8 of its size and back, with a springy ease.

#include "engine/core/engine.h"

namespace game {

class hearteffect : public engine::Component {
    SNACK_CLASS(hearteffect)
  public:
    void start() override;
};

}  // namespace game
