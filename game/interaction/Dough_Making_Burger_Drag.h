#pragma once
// A dough ball of the shaping station. Meat dough (tag "drag_meat") shrinks and comes to the
// front while held, and settles back to its resting size and order when let go; other pieces
// behave like the plain shared-slot pieces.

#include "game/interaction/SharedSlotDrag.h"

namespace game {

class Dough_Making_Burger_Drag : public SharedSlotDrag {
    SNACK_CLASS(Dough_Making_Burger_Drag)
  public:
    static void describe(engine::ClassBuilder<Dough_Making_Burger_Drag>& b) { describe_slot(b); }

  protected:
    void pressed() override;
    void released() override;
};

}  // namespace game
