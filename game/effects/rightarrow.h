#pragma once
// A pointing arrow that bobs 0.2 units left (at depth -1) and back for ever.

#include "engine/core/engine.h"

namespace game {

class rightarrow : public engine::Component {
    SNACK_CLASS(rightarrow)
  public:
    void start() override;
};

}  // namespace game
