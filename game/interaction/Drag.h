#pragma once
// A play coin of the toy scenes: dragged, it returns to where it was pressed.

#include "game/interaction/SharedSlotDrag.h"

namespace game {

class Drag : public SharedSlotDrag {
    SNACK_CLASS(Drag)
  public:
    static void describe(engine::ClassBuilder<Drag>& b) { describe_slot(b); }
};

}  // namespace game
