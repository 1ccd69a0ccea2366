#pragma once
// A meat piece of the mixing station: dragged, it returns to where it was pressed.

#include "game/interaction/SharedSlotDrag.h"

namespace game {

class Meat_Drag_Burger : public SharedSlotDrag {
    SNACK_CLASS(Meat_Drag_Burger)
  public:
    static void describe(engine::ClassBuilder<Meat_Drag_Burger>& b) { describe_slot(b); }
};

}  // namespace game
