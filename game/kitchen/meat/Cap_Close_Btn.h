#pragma once
// The lid of the crank machine, pressed off.

#include "game/kitchen/meat/lid_off.h"

namespace game {

class Cap_Close_Btn : public LidOffButton {
    SNACK_CLASS(Cap_Close_Btn)
  public:
    Cap_Close_Btn() : LidOffButton(true) {}
    static void describe(engine::ClassBuilder<Cap_Close_Btn>& b) { describe_lid(b); }
};

}  // namespace game
