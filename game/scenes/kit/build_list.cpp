#include "game/scenes/kit/build_list.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/scenes/kit/scene_registry.h"

namespace game {

// Positions 0, 1 and 7 are loaded by number (home, hub, the squishy ball's play scene);
// the rest keep this order so every build numbers scenes the same way.
const std::vector<std::string>& build_list() {
    static const std::vector<std::string> list = {
        "SplashScene",          // 0
        "0_0_Main_Scene",       // 1
        "Main_Selection",       // 2
        "Final_Scene",          // 3
        "Weapons 2D",           // 4
        "Order_Scene",          // 5
        "SelectionScene",       // 6
        "SquishyBall_Play",     // 7
        "1_Machine_Selection",  // 8
        "2_Meat_Mixing",
        "3_Meat_Mixing_Spoon",
        "4_Petty_Making",
        "5_Petty_Frying",
        "6_Burger_Topping",
        "7_Judges",
        "PackingScene",
        "Forest_GamePlay",
        "Snow_GamePlay",
        "City_GamePlay",
        "Main_Page",
        "levelSelection",
        "Level_Selection",
        "1_Fries_Making",
        "Coke_Making_1",
        "Mini_Games",
        "ShopScene",
        "LoadingScene",
        "MainScene",
        "MainMenu",
        "SquishyBall_Choice",
        "ClawMachineSelection",
        "Machine2",
        "Machine3",
        "Machine4",
        "Machine5",
        "Wallet_Showcase",
        "Finger_Spinner",
        "Ads_Showcase",
        "Effects_Showcase",
    };
    return list;
}

// Every scene above that has no builder yet. Building one means registering it in its scene
// file and taking it off here; the game is finished when this list is empty. One name a line,
// so that taking a scene off is a one-line change.
const std::vector<std::string>& scenes_still_to_build() {
    // clang-format off
    static const std::vector<std::string> list = {
    };
    // clang-format on
    return list;
}

void register_scenes(engine::Engine& engine) {
    for (const auto& [name, fn] : SceneRegistry::all())
        engine.register_scene(name, fn);
    // Scenes still to be built keep their place in the list; loading one is a clear error.
    engine.set_build_list(build_list());
}

}  // namespace game
