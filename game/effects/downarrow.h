#pragma once
// Bobs its object 0.2 units down (at depth -1) and back for ever, half a second each way.

#include "engine/core/engine.h"

namespace game {

class downarrow : public engine::Component {
    SNACK_CLASS(downarrow)
  public:
    void start() override;
};

}  // namespace game
