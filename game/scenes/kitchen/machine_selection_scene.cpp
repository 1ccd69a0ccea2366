// The machine choice: the push-button machine on the left, the crank machine on the right,
// each under a big see-through button.

#include "engine/ui/image.h"
#include "game/kitchen/meat/Machine_Selection.h"
#include "game/scenes/kit/meat_scene_parts.h"
#include "game/scenes/kit/scene_kit.h"
#include "game/scenes/kit/scene_registry.h"

namespace {

using namespace engine;
using namespace game;

void build_machine_selection(Scene& s) {
    Canvas& ui = meat::kitchen(s);
    meat::ensure_order_card();

    GameObject& btn_machine =
        kit::sprite(s, "Button_Machine", "grinder_body", {-3.2f, -0.9f, 0}, nullptr, 2)
            .game_object();
    kit::sprite(s, "Button_Machine_Red", "red_button", {0, -0.3f, 0}, &btn_machine.transform(), 3);
    GameObject& crank_machine =
        kit::sprite(s, "Crank_Machine", "grinder_body", {3.2f, -0.9f, 0}, nullptr, 2).game_object();
    kit::sprite(s, "Crank_Machine_Handle", "crank_handle", {2.2f, 0.1f, 0},
                &crank_machine.transform(), 3)
        .game_object()
        .transform()
        .set_local_euler_angles({0, 0, 60});
    for (GameObject* m : {&btn_machine, &crank_machine})
        kit::sprite(s, "Lid", "grinder_lid", {0, 1.65f, 0}, &m->transform(), 3);

    GameObject& chooser = s.create("Machine_Selection");
    auto& sel = chooser.add_component<Machine_Selection>();
    auto choice = [&](const char* name, float x, int machine) {
        Button& b = kit::button(s, name, ui.transform(), "", {{0.5f, 0.5f}, {x, -60}, {360, 420}},
                                &chooser, "Machine_Btn", machine);
        b.game_object().get_component<Image>()->color = {1, 1, 1, 0};
        return &b.game_object();
    };
    sel._Machine_Btn = choice("_Machine_Btn", -230, 1);
    sel._Machine_Handle = choice("_Machine_Handle", 230, 2);
    // Right of the order card in the top left corner.
    kit::text(s, "Title", ui.transform(), "Pick a meat machine!",
              {{0.5f, 1}, {300, -110}, {620, 90}}, 48);
}

}  // namespace

SNACK_SCENE("1_Machine_Selection", build_machine_selection);
