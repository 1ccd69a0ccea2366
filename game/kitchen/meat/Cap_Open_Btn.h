#pragma once
// The crank machine's set-aside lid: pressed, it goes back on and the crank can be turned.

#include "game/kitchen/meat/lid_on.h"

namespace game {

class Cap_Open_Btn : public LidOnButton {
    SNACK_CLASS(Cap_Open_Btn)
  public:
    static void describe(engine::ClassBuilder<Cap_Open_Btn>& b) { describe_lid(b); }

  protected:
    void ready_machine() override;
};

}  // namespace game
