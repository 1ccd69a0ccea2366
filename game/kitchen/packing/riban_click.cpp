/*
 * Hands a press on the ribbon to the current packing scene, or drops it when none is set.
 */
#include "game/kitchen/packing/riban_click.h"

#include "game/kitchen/packing/Packing_script.h"

namespace game {

void riban_click::on_mouse_down() {
    if (Packing_script* packing = Packing_script::ins.get()) packing->Riben_click();
}

}  // namespace game
