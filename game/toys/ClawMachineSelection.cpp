#include "game/toys/ClawMachineSelection.h"

#include <string>

#include "engine/core/log.h"
#include "game/shell/session/saved_keys.h"

namespace game {

bool ClawMachineSelection::locked(int machine) {
    const char* key = machine == 2   ? keys::ToyMachine
                      : machine == 3 ? keys::GiftMachine
                      : machine == 4 ? keys::CandyMachine
                                     : nullptr;
    return key && engine::runtime().prefs().get_int(key) != 1;
}

void ClawMachineSelection::OnClickMachine(int index) {
    if (index < kFirst || index > kLast) {
        SNACK_TRACE("machine menu: no machine " << index);
        return;
    }
    engine::runtime().load_scene(locked(index) ? std::string("ShopScene")
                                               : "Machine" + std::to_string(index));
}

}  // namespace game
