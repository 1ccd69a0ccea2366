/*
 * Drags a piece and puts it back on release, unless a drag step finds a squishy ball inside the
 * box. Each step moves the piece, refreshes the box from the companion component, fires the move
 * event and then runs the drop test. A ball that passes is retagged and handed to the chooser by
 * method name.
 */
#include "game/interaction/Drag1.h"

#include "engine/core/invoker.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "game/interaction/dragcontainerScript.h"

namespace game {

void Drag1::on_mouse_down() {
    if (!take_grab()) return;
    // The pointer is never hidden in this game, so there is no cursor to bring back here.
    ActionDownEvent.fire();
    // Stored after the down event, so a listener that moves the piece also moves its return point.
    is_old_position = transform().position();
    if (game_object().compare_tag("Squishyball")) set_sorting_order(2);
}

void Drag1::on_mouse_drag() {
    if (!follow_pointer()) return;
    // Must precede the drop test, which reads these copies; without a companion the piece's own
    // values stay in use.
    copy_box();
    ActionMoveEvent.fire();
    squishy_drop_test();
}

void Drag1::on_mouse_up() {
    ActionUpEvent.fire();
    transform().set_position(is_old_position);
    if (!game_object().compare_tag("item")) return;
    set_sorting_order(4);
    engine::GameObject* hands = engine::find("hands");
    auto* hand_sprite = hands ? hands->get_component<engine::SpriteRenderer>() : nullptr;
    if (hand_sprite)
        hand_sprite->set_enabled(false);
    else
        SNACK_TRACE(name() << ": no \"hands\" sprite to hide");
}

void Drag1::copy_box() {
    auto* box = game_object().get_component<dragcontainerScript>();
    if (!box) {
        SNACK_TRACE(name() << ": no dragcontainerScript beside Drag1");
        return;
    }
    gx = box->gx;
    gy = box->gy;
    lx = box->lx;
    ly = box->ly;
    pos = box->pos;
}

void Drag1::squishy_drop_test() {
    if (!game_object().compare_tag("Squishyball")) return;
    engine::Vec3 p = transform().position();
    // The edges are exclusive: with gx = 1 and lx = 3, x = 3 is still outside.
    if (!(gx < p.x && p.x < lx && gy < p.y && p.y < ly)) return;
    if (auto* box = game_object().get_component<engine::BoxCollider2D>()) box->set_enabled(false);
    engine::destroy(this);  // no release handling follows
    // The box is tested in world space, but the resting place is local to the parent.
    transform().set_local_position(pos);
    game_object().set_tag("clickedball");
    engine::GameObject* ball = engine::find("squishyball");
    engine::Component* chooser = ball ? ball->get_component_by_class("SquishyballScript") : nullptr;
    if (chooser)
        engine::call_method(*chooser, "squishydragend");
    else
        SNACK_TRACE(name() << ": no SquishyballScript on \"squishyball\" to take the ball");
}

}  // namespace game
