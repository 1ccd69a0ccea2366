/*
 * Drives boxed pieces through press, drag and release, with the subclass hook as the last step of
 * each.
 */
#include "game/interaction/BoxDrag.h"

namespace game {

void BoxDrag::on_mouse_down() {
    if (!take_grab()) return;
    ActionDownEvent.fire();
    pressed();
}

void BoxDrag::on_mouse_drag() {
    if (!follow_pointer()) return;
    // Listeners run before the clamp, so they may see the piece outside the box; moved() sees it
    // inside.
    ActionMoveEvent.fire();
    clamp_to_box();
    moved();
}

void BoxDrag::on_mouse_up() {
    ActionUpEvent.fire();
    clamp_to_box();
    released();
}

void BoxDrag::clamp_to_box() {
    engine::Transform& t = transform();
    if (t.position().y > max_y) t.set_position({t.position().x, max_y, 0});
    if (t.position().y < min_y) t.set_position({t.position().x, min_y, 0});
    if (t.position().x > max_x) t.set_position({max_x, t.position().y, 0});
    if (t.position().x < min_x) t.set_position({min_x, t.position().y, 0});
}

}  // namespace game
