#pragma once
// A pointing arrow that bobs 0.2 units down and left and back for ever, half a second each way.

#include "engine/core/engine.h"

namespace game {

class arrowneweffect : public engine::Component {
    SNACK_CLASS(arrowneweffect)
  public:
    void start() override;
};

}  // namespace game
