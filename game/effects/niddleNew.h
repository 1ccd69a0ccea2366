#pragma once
// The smaller needle wobble: between 3 degrees either side.

#include "game/effects/niddle.h"

namespace game {

class niddleNew : public niddle {
    SNACK_CLASS(niddleNew)
  public:
    niddleNew() : niddle(3) {}
};

}  // namespace game
