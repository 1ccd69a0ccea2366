// The claw machines' menu: four big machines in a row. An open machine starts at once; a
// locked one wears its padlock and leads to the machine shop. Home goes back to the toy box.
#include <string>

#include "engine/ui/image.h"
#include "game/kitchen/drink/Back_Key_Home.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/scenes/toys/claw/toy_parts.h"
#include "game/toys/ClawMachineSelection.h"

namespace game {
namespace {

using namespace engine;

// Measured from tile centre to tile centre: tiles are 240 wide, so 50 stays free between
// neighbours.
constexpr float kTileGap = 290;

void build_selection(Scene& s) {
    kit::camera(s, {.background = {0.96f, 0.78f, 0.9f, 1}});
    kit::background(s, {.sprite = "selection_background"});
    toys::toy_coin_bar(s, {.at = {6.9f, 4.35f, 0}});
    Transform& ui = kit::canvas(s).transform();
    kit::title(s, ui, "Claw Machines");
    // Made before the tiles because each of them takes its address as the click target.
    GameObject& menu_obj = s.create("ClawMachineSelection");
    menu_obj.add_component<ClawMachineSelection>();
    for (int n = ClawMachineSelection::kFirst; n <= ClawMachineSelection::kLast; ++n) {
        // 3.5 is the midpoint of machine numbers 2 to 5, which centres the row on x = 0: machine 2
        // lands at 290 * -1.5 = -435, machine 5 at 435.
        const float x = kTileGap * (static_cast<float>(n) - 3.5f);
        // Locked and open machines get the same live button; n tells OnClickMachine which one was
        // tapped.
        GameObject& tile = kit::button(s, ui,
                                       {.name = "Machine_" + std::to_string(n),
                                        .sprite = "machine_tile_" + std::to_string(n),
                                        .at = {x, -20},
                                        .size = {240, 304},
                                        .target = &menu_obj,
                                        .call = "OnClickMachine",
                                        .arg = n});
        GameObject& lock = kit::image(s, tile.transform(),
                                      {.name = "Lock_" + std::to_string(n),
                                       .sprite = "level_lock",
                                       .at = {0, 30},
                                       .size = {110, 124}});
        // The padlock lies over its tile, so it must let taps through to the button beneath.
        lock.get_component<Image>()->raycast_target = false;
        // Read once per build: a machine unlocked later keeps its padlock here until the scene is
        // built again.
        lock.set_active(ClawMachineSelection::locked(n));
    }
    kit::scene_button(s, ui,
                      {.name = "ToyShopBtn",
                       .sprite = "machine_shop_button",
                       .anchor = {1, 0},
                       .at = {-110, 110},
                       .size = {170, 170}},
                      "ShopScene");
    GameObject& home = kit::back_button(s, ui, "Home_Btn", "Mini_Games");
    auto& key = s.create("Back_Key").add_component<Back_Key_Home>();
    // The key borrows the button, so the destination is named only once, in the back_button call.
    key.Home_Button = &home;
    key.Home_Call = "LoadNextScene";
}

}  // namespace
}  // namespace game

// build_selection is local to this file, so other code reaches the scene through this registered
// name.
SNACK_SCENE("ClawMachineSelection", game::build_selection);
