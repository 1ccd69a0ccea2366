#pragma once
// The claw machines' menu: an open machine is played after the balloon loading scene; a
// locked one leads to the machine shop, where it is bought.

#include "engine/core/engine.h"

namespace game {

class ClawMachineSelection : public engine::Component {
    SNACK_CLASS(ClawMachineSelection)
  public:
    static constexpr int kFirst = 2, kLast = 5;

    void OnClickMachine(int index);
    // Machines 2 to 4 are bought in the shop; machine 5 is open from the start.
    static bool locked(int machine);

    static void describe(engine::ClassBuilder<ClawMachineSelection>& b) {
        b.method("OnClickMachine", &ClawMachineSelection::OnClickMachine);
    }
};

}  // namespace game
