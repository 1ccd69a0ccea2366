// The retry screen: a round given up on starts again from the kitchen's first station.
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/shell/menus/Home_Btn.h"
#include "game/shell/menus/Next_Btn.h"
#include "game/shell/menus/Next_Btn_Effect.h"

namespace {

void build_retry(engine::Scene& s) {
    game::kit::camera(s, 5, {0.65f, 0.9f, 0.84f, 1});
    game::parts::backdrop(s, "selection_background");
    engine::Transform& canvas = game::kit::canvas(s).transform();
    game::parts::title(s, canvas, "Try again!");

    auto& box =
        game::kit::image(s, "Retry_Box", canvas, "panel", {{0.5f, 0.5f}, {0, -40}, {560, 420}});
    engine::Transform& b = box.transform();
    game::parts::label(s, "Retry_Title", b, "Oops!", {{0.5f, 0.5f}, {0, 152}, {500, 60}}, 40);
    game::kit::image(s, "Retry_Burger", b, "icon_burger", {{0.5f, 0.5f}, {0, 40}, {170, 153}});
    game::kit::text(s, "Retry_Hint", b, "Every chef starts again sometimes!",
                    {{0.5f, 0.5f}, {0, -65}, {500, 50}}, 26);

    auto& retry = game::kit::button(s, "Retry_Btn", b, "button_retry",
                                    {{0.5f, 0.5f}, {-100, -150}, {130, 130}});
    auto& kitchen = retry.game_object().add_component<game::Next_Btn>();
    kitchen.Scene_Name = "1_Machine_Selection";
    retry.bind(retry.game_object(), "Next_Btn_");
    retry.game_object().add_component<game::Next_Btn_Effect>();

    auto& home =
        game::kit::button(s, "Home_Btn", b, "button_home", {{0.5f, 0.5f}, {100, -150}, {130, 130}});
    home.game_object().add_component<game::Home_Btn>();
    home.bind(home.game_object(), "_Home_Btn_Selection");
}

}  // namespace

SNACK_SCENE("Weapons 2D", build_retry);
