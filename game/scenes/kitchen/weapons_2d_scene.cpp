// The retry screen: a round given up on starts again from the kitchen's first station.
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/menus/Next_Btn.h"
#include "game/shell/menus/Next_Btn_Effect.h"

namespace {

using namespace engine;
using namespace game;

// The retry button and the home button are both children of the panel, so moving the panel carries
// them along.
void build_retry(Scene& s) {
    kit::camera(s, {.background = {0.65f, 0.9f, 0.84f, 1}});
    kit::background(s, {.sprite = "selection_background"});
    Transform& canvas = kit::canvas(s).transform();
    kit::title(s, canvas, "Try again!");

    // The picture, hint and buttons below take this panel as parent, so their positions are
    // measured on the panel and not on the canvas.
    Transform& b =
        kit::titled_panel(s, canvas, {.name = "Retry", .title = "Oops!", .at = {0, -40}});
    kit::image(
        s, b, {.name = "Retry_Burger", .sprite = "icon_burger", .at = {0, 40}, .size = {170, 153}});
    kit::text(s, b,
              {.name = "Retry_Hint",
               .text = "Every chef starts again sometimes!",
               .at = {0, -65},
               .size = {520, 50},
               .font_size = 28,
               .voice = "Vo_Every_Chef_Starts_Again"});

    // With the home button this makes a pair at x = -100 and 100; each is 130 wide, which leaves
    // 70 units between them.
    GameObject& retry = kit::button(s, b,
                                    {.name = "Retry_Btn",
                                     .sprite = "button_retry",
                                     .at = {-100, -150},
                                     .size = {130, 130},
                                     .call = "Next_Btn_"});
    // The button above is given a method name but no target, and this script on the same object
    // holds the scene to go to. The name has to match a registered scene exactly.
    retry.add_component<Next_Btn>().Scene_Name = "1_Machine_Selection";
    retry.add_component<Next_Btn_Effect>();

    kit::home_button(
        s, b, {.anchor = {0.5f, 0.5f}, .at = {100, -150}, .size = {130, 130}, .back_key = true});
}

}  // namespace

// The key is the string other code must use to load this screen; it does not follow the function's
// name.
SNACK_SCENE("Weapons 2D", build_retry);
