#pragma once
// The spoon and the patties of the frying station: a cooked patty (tag "ready") is drawn in
// front of the pan while held and drops back behind the tray's rim when let go.

#include "game/interaction/SharedSlotDrag.h"

namespace game {

class Petty_Fry_Burger_Drag : public SharedSlotDrag {
    SNACK_CLASS(Petty_Fry_Burger_Drag)
  public:
    static void describe(engine::ClassBuilder<Petty_Fry_Burger_Drag>& b) { describe_slot(b); }

  protected:
    void pressed() override {
        if (game_object().compare_tag("ready")) set_sorting_order(30);
    }
    void released() override {
        if (game_object().compare_tag("ready")) set_sorting_order(12);
    }
};

}  // namespace game
