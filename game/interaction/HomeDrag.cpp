#include "game/interaction/HomeDrag.h"

#include "engine/tween/hash_tween.h"

namespace game {

void HomeDrag::start() {
    myPos = transform().local_position();
    if (auto* s = sprite()) Sortorder = s->sorting_order;
}

void HomeDrag::on_mouse_down() {
    if (!take_grab()) return;
    set_sorting_order(kHeldOrder);
    engine::htween::pause(game_object());
    ActionDownEvent.fire();
}

void HomeDrag::on_mouse_drag() {
    engine::Vec3 w;
    if (!pointer_world(w)) return;
    if (follows()) {
        transform().set_position({w.x + offset.x, w.y + offset.y, kHeldZ});
        set_sorting_order(kHeldOrder);
    }
    engine::htween::pause(game_object());
    ActionMoveEvent.fire();
}

void HomeDrag::on_mouse_up() {
    // The pointer is never hidden in this game, so there is no cursor to bring back here.
    set_sorting_order(Sortorder);
    engine::htween::resume(game_object());
    transform().set_local_position(myPos);
    ActionUpEvent.fire();
}

}  // namespace game
