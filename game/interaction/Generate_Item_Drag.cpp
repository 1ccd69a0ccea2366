/*
 * Follows the pointer by the shared grab offset, with no clamp or return on release.
 */
#include "game/interaction/Generate_Item_Drag.h"

#include "engine/core/log.h"

namespace game {

void Generate_Item_Drag::awake() {
    // The first piece to wake takes the slot; later ones leave it alone while it is set.
    if (!_inst) _inst = this;
}

void Generate_Item_Drag::on_mouse_down() {
    if (!take_grab()) return;
    ActionDownEvent.fire();
    Drag = true;
    SNACK_TRACE(name() << ": held");
}

void Generate_Item_Drag::on_mouse_drag() {
    if (!follow_pointer()) return;
    ActionMoveEvent.fire();
}

void Generate_Item_Drag::on_mouse_up() {
    ActionUpEvent.fire();
    Drag = false;
    SNACK_TRACE(name() << ": let go");
}

}  // namespace game
