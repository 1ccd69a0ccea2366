#pragma once
// The top bun: dragged inside its box, left where it is let go; the hint hand goes at the
// first touch.

#include "game/interaction/BoxDrag.h"

namespace game {

class Drag_Generic_Burger_Top : public BoxDrag {
    SNACK_CLASS(Drag_Generic_Burger_Top)
  public:
    engine::Ref<engine::GameObject> Hand_Burger;

    static void describe(engine::ClassBuilder<Drag_Generic_Burger_Top>& b) { describe_box(b); }

  protected:
    void pressed() override {
        if (Hand_Burger) Hand_Burger->set_active(false);
    }
};

}  // namespace game
