/*
 * Builds each pointer event from a DragCore step, the shared slot, the event's callbacks and a
 * hook for derived pieces. A refused grab or follow skips the rest of that handler.
 */
#include "game/interaction/SharedSlotDrag.h"

#include "game/shell/session/GameManager1.h"

namespace game {

void SharedSlotDrag::on_mouse_down() {
    if (!take_grab()) return;
    // Saved before the callbacks and the hook, so a move made there cannot change the home.
    GameManager1::Instance().is_old_position = transform().position();
    ActionDownEvent.fire();
    pressed();
}

void SharedSlotDrag::on_mouse_drag() {
    if (!follow_pointer()) return;
    moved();
    ActionMoveEvent.fire();
}

void SharedSlotDrag::on_mouse_up() {
    transform().set_position(GameManager1::Instance().is_old_position);
    ActionUpEvent.fire();
    released();
}

}  // namespace game
