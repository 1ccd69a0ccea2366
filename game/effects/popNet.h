#pragma once
// While this object is on, the game stands still and is silent; switched off, time runs at
// normal speed and sound is at full volume again, whatever they were before.

#include "engine/core/engine.h"

namespace game {

class popNet : public engine::Component {
    SNACK_CLASS(popNet)
  public:
    void on_enable() override;
    void on_disable() override;
};

}  // namespace game
