/*
 * Runs the scene where an order is taken, by setting the mode flags in GameManager1 and then
 * loading or unlocking what comes next. The telephone starts a timed routine that silences the
 * ring, brings up the order page, enters order mode and loads the machine selection. The hidden
 * button sets the same flags at once but stays in this scene, while the level button clears order
 * mode and loads a level or the level list.
 */
#include "game/kitchen/orders/Order_Generate_Main_Kv.h"

#include "engine/core/log.h"
#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/toolkit_button.h"
#include "game/kitchen/levels/Level_Selection.h"
#include "game/shell/menus/MianScene_script.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/start/scene_flow.h"

namespace game {

void Order_Generate_Main_Kv::awake() {
    // The boards take no taps until an order is accepted, by answer() or by Hidden_Btn_F().
    set_board_colliders(false);
    if (engine::GameObject* a = engine::find("Achievements Button"))
        a->transform().set_local_scale({0.7f, 0.7f, 1});
}

void Order_Generate_Main_Kv::set_board_colliders(bool on) {
    for (auto* board : {Pop_All_Item.get(), Pop_All_Item_R.get()})
        if (board)
            for (auto* c : board->get_components<engine::Collider2D>())
                c->set_enabled(on);
}

// Keeps the controller object alive across scene loads. It has to run before the load begins, or
// the object would go down with this scene.
void Order_Generate_Main_Kv::keep_order() {
    if (Donut_Controller) engine::runtime().dont_destroy_on_load(*Donut_Controller);
}

void Order_Generate_Main_Kv::Telephone_func() {
    start_routine(answer());
}

// The call is silenced almost at once, the flags and boards follow three seconds later, and the
// load a tenth after that: 0.01 + 3.0 + 0.1, about 3.1 seconds from the tap.
engine::Routine Order_Generate_Main_Kv::answer() {
    co_await engine::wait(0.01);
    if (Telephone_s) Telephone_s->stop();
    if (auto* own = game_object().get_component<engine::AudioSource>()) own->play();
    if (Telephone) {
        // It can be answered once.
        if (auto* anim = Telephone->get_component<engine::Animator>()) anim->set_enabled(false);
        if (auto* button = Telephone->get_component<engine::ToolkitButton>())
            button->set_enabled(false);
    }
    if (orderPage)
        if (auto* anim = orderPage->get_component<engine::Animator>()) anim->set_enabled(true);
    if (Sound_Layer) Sound_Layer->set_active(false);
    if (indicater) indicater->set_active(false);
    // The hub's own hint too, when the telephone is answered in the hub itself.
    if (MianScene_script* hub = MianScene_script::ins.get())
        if (hub->indicater) hub->indicater->set_active(false);

    co_await engine::wait(3.0);
    engine::prefs().set_int(keys::CarTo_pop, 1);
    GameManager1& gm = GameManager1::Instance();
    gm._G_Order_Mode = 1;
    gm._G_Level_Scene = 0;
    keep_order();
    set_board_colliders(true);
    // Found by its name, so the text must match the one registered in describe().
    invoke("InVokeLoadingBar", 0.1);
}

void Order_Generate_Main_Kv::InVokeLoadingBar() {
    load_through_panel("1_Machine_Selection");
}

void Order_Generate_Main_Kv::Hidden_Btn_F() {
    GameManager1& gm = GameManager1::Instance();
    gm._G_Order_Mode = 1;
    gm._G_Level_Scene = 0;
    if (LeveL_Mbl) LeveL_Mbl->set_active(false);
    set_board_colliders(true);
    keep_order();
}

void Order_Generate_Main_Kv::Play_scene() {
    GameManager1& gm = GameManager1::Instance();
    gm._G_Level_Scene = 1;
    // A level is not an order: the check must not also compare it with an old order.
    gm._G_Order_Mode = 0;
    if (engine::prefs().get_int(keys::level_Val) != 0) {
        load_through_panel("levelSelection");
        return;
    }
    // No level played yet: straight to the first level.
    level_selection::temp_level_value = 0;
    // The first level is 1 here but 0 in temp_level_value just above; the two must be kept one
    // apart.
    gm.Level_Text = 1;
    load_through_panel(MianScene_script::Level_To_Load.front());
}

void Order_Generate_Main_Kv::load_through_panel(const std::string& scene) {
    // The game:: prefix is needed: inside the class the bare name finds this member first and
    // hides the free function.
    game::load_through_panel(Loading_Panel.get(), scene, "order scene");
}

}  // namespace game
