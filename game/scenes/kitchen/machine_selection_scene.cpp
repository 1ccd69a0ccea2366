// The machine choice: the push-button machine on the left, the crank machine on the right,
// each under a big see-through button.

#include "engine/ui/image.h"
#include "game/kitchen/meat/Machine_Selection.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/scenes/kitchen/kitchen_room.h"

namespace {

using namespace engine;
using namespace game;
using game::kit::part;

// Sprites in the world show the machines, while the touches land on canvas buttons laid over them.
// Nothing ties the two together, so moving a machine means moving its button by hand as well.
void build_machine_selection(Scene& s) {
    GameObject& ui = room::kitchen(s);
    room::ensure_order_card();

    GameObject& btn_machine = kit::sprite(
        s,
        {.name = "Button_Machine", .sprite = "grinder_body", .at = {-3.2f, -0.9f, 0}, .order = 2});
    kit::sprite(s, {.name = "Button_Machine_Red",
                    .sprite = "red_button",
                    .parent = &btn_machine.transform(),
                    .at = {0, -0.3f, 0},
                    .order = 3});
    GameObject& crank_machine = kit::sprite(
        s, {.name = "Crank_Machine", .sprite = "grinder_body", .at = {3.2f, -0.9f, 0}, .order = 2});
    GameObject& handle = kit::sprite(s, {.name = "Crank_Machine_Handle",
                                         .sprite = "crank_handle",
                                         .parent = &crank_machine.transform(),
                                         .at = {2.2f, 0.1f, 0},
                                         .order = 3});
    handle.transform().set_local_euler_angles({0, 0, 60});
    // Both bodies use the same picture, so one local offset seats the lid on either of them.
    for (GameObject* m : {&btn_machine, &crank_machine})
        kit::sprite(s, {.name = "Lid",
                        .sprite = "grinder_lid",
                        .parent = &m->transform(),
                        .at = {0, 1.65f, 0},
                        .order = 3});

    GameObject& chooser = s.create("Machine_Selection");
    // The buttons need the chooser as their target and the script needs the buttons in its fields,
    // so the chooser is made first and the fields are filled last.
    auto& sel = chooser.add_component<Machine_Selection>();
    // A big see-through button over a machine, picking it.
    auto choice = [&](const char* name, float x, int machine) {
        // The position is in canvas units, not world units: -230 here covers the sprite at x =
        // -3.2.
        GameObject& b = kit::button(s, ui.transform(),
                                    {.name = name,
                                     .at = {x, -60},
                                     .size = {360, 420},
                                     .target = &chooser,
                                     .call = "Machine_Btn",
                                     .arg = machine});
        // Zero alpha hides the button's image but leaves the button in place, so the machine
        // behind it shows through.
        part<Image>(b).color = {1, 1, 1, 0};
        return &b;
    };
    // The number is what tells the two choices apart, as both call the same method: 1 is the
    // push-button machine, 2 the crank machine.
    sel._Machine_Btn = choice("_Machine_Btn", -230, 1);
    sel._Machine_Handle = choice("_Machine_Handle", 230, 2);
    // Right of the order card in the top left corner.
    kit::text(s, ui.transform(),
              {.name = "Title",
               .text = "Pick a meat machine!",
               .anchor = {0.5f, 1},
               .at = {300, -110},
               .size = {620, 90},
               .font_size = 48,
               .voice = "Vo_Pick_A_Meat_Machine"});
}

}  // namespace

SNACK_SCENE("1_Machine_Selection", build_machine_selection);
