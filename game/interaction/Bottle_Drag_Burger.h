#pragma once
// A bottle or ingredient of the mixing station: dragged, it returns to where it was pressed.

#include "game/interaction/SharedSlotDrag.h"

namespace game {

class Bottle_Drag_Burger : public SharedSlotDrag {
    SNACK_CLASS(Bottle_Drag_Burger)
  public:
    static void describe(engine::ClassBuilder<Bottle_Drag_Burger>& b) { describe_slot(b); }
};

}  // namespace game
