#pragma once
// The raw patty on the tray: each press flattens it a little; the third shows the finished
// patty, which hops up ready to be carried to the plate.

#include "engine/core/engine.h"

namespace game {

class Trey_Petty_Btn : public engine::Component {
    SNACK_CLASS(Trey_Petty_Btn)
  public:
    engine::Ref<engine::GameObject> Ready_Petty;
    float decrease = 0.05f;  // y scale lost per press
    int count = 0;           // presses so far

    void Petty_btnn();

    static void describe(engine::ClassBuilder<Trey_Petty_Btn>& b) {
        b.field("decrease", &Trey_Petty_Btn::decrease)
            .field("count", &Trey_Petty_Btn::count)
            .method("Petty_btnn", &Trey_Petty_Btn::Petty_btnn);
    }

  private:
    engine::Routine press();
};

}  // namespace game
