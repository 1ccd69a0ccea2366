#pragma once
// The lid of the button machine, pressed off.

#include "game/kitchen/meat/lid_off.h"

namespace game {

class Cap_Close_Btn_Machine_Btn : public LidOffButton {
    SNACK_CLASS(Cap_Close_Btn_Machine_Btn)
  public:
    Cap_Close_Btn_Machine_Btn() : LidOffButton(false) {}
    static void describe(engine::ClassBuilder<Cap_Close_Btn_Machine_Btn>& b) { describe_lid(b); }
};

}  // namespace game
