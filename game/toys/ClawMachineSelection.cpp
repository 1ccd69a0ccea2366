/*
 * Sends a tap on a machine either to the shop or, with the number left in LoadingManager, to the
 * loading scene. Numbers outside 2 to 5 are turned away first, since locked() would report them as
 * open.
 */
#include "game/toys/ClawMachineSelection.h"

#include <string>

#include "engine/core/log.h"
#include "game/shell/session/saved_keys.h"
#include "game/toys/loading/LoadingManager.h"

namespace game {

// A stored 1 means bought. Machines without a key, such as 5, give null and so count as open.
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
    if (locked(index)) {
        engine::runtime().load_scene("ShopScene");
        return;
    }
    // An open machine is reached through the balloons, which read the number on their way.
    LoadingManager::_SceneNumber = index;
    engine::runtime().load_scene("LoadingScene");
}

}  // namespace game
