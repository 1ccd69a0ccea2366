#pragma once
// A looping spin: three turns clockwise at 45 degrees a second, again and again.

#include "engine/core/engine.h"

namespace game {

class LoopRotate : public engine::Component {
    SNACK_CLASS(LoopRotate)
  public:
    void start() override;
};

}  // namespace game
