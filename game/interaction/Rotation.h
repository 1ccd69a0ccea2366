#pragma once
// A very slow spin: a small nudge at creation, then about 750 s of turning clockwise.

#include "engine/core/engine.h"

namespace game {

class Rotation : public engine::Component {
    SNACK_CLASS(Rotation)
  public:
    void start() override;
};

}  // namespace game
