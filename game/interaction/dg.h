#pragma once
// A piece that follows the finger anywhere and goes home when let go.

#include "game/interaction/HomeDrag.h"

namespace game {

class dg : public HomeDrag {
    SNACK_CLASS(dg)
  public:
    static void describe(engine::ClassBuilder<dg>& b) { describe_home(b); }
};

}  // namespace game
