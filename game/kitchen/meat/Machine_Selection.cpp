/*
 * Shrinks the order card into view, then records the player's machine and moves on to the mixing
 * scene. The choice travels in GameManager1 as _G_Machine, which the meat scripts read, and the
 * scene change is started by name after a delay.
 */
#include "game/kitchen/meat/Machine_Selection.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "engine/tween/fluent.h"
#include "engine/ui/button.h"
#include "game/kitchen/orders/Donut_Controller_Comparison_Kv.h"
#include "game/kitchen/station_steps.h"
#include "game/shell/session/GameManager1.h"

namespace game {

void Machine_Selection::start() {
    engine::Input::set_multi_touch_enabled(false);
    engine::Services::ads().show_banner();
    // The order stays in view as a small card in the top left corner of the whole kitchen.
    Donut_Controller_Comparison_Kv* order = Donut_Controller_Comparison_Kv::_inst.get();
    if (!order || !order->Small_Pop_Up) {
        SNACK_TRACE("Machine_Selection: no order pop-up to shrink");
        return;
    }
    engine::tween::scale(order->Small_Pop_Up->transform(), engine::Vec3{0.4f, 0.4f, 1}, 0.5f);
    // The card jumps to its place at once; only its size is animated, over half a second.
    order->Small_Pop_Up->transform().set_local_position({-2, 2.9f, 0});
    station::show(order->Small_Pop_Up_Add_Text.get(), true);
    station::show(order->Hint_Hand_Item_Order.get(), true);
}

void Machine_Selection::Machine_Btn(int btn) {
    GameManager1::Instance()._G_Machine = btn;
    // Both choices go dead together, so another tap during the 0.7 s before the load can't change
    // the machine or queue a second load.
    for (auto* o : {_Machine_Btn.get(), _Machine_Handle.get()})
        if (auto* b = o ? o->get_component<engine::Button>() : nullptr) b->interactable = false;
    station::cheer("Celebration_s");
    station::cheer("P_Hit_Boom");
    invoke("Scene_Load", 0.7);
}

void Machine_Selection::Scene_Load() {
    engine::runtime().load_scene("2_Meat_Mixing");
}

void Machine_Selection::describe(engine::ClassBuilder<Machine_Selection>& b) {
    b.method("Machine_Btn", &Machine_Selection::Machine_Btn)
        .method("Scene_Load", &Machine_Selection::Scene_Load);
}

}  // namespace game
