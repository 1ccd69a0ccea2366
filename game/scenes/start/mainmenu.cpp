// "MainMenu": the stand-alone loading screen. The game's name and a bar that fills at a steady
// pace, then on to the truck ("MainScene").
#include "game/scenes/kit/scene_kit.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/shell/start/LoadingScene.h"

namespace {

using engine::Scene;
using game::kit::Place;

void build_mainmenu(Scene& s) {
    game::kit::camera(s, 5, {1.0f, 0.85f, 0.3f, 1});
    game::kit::sprite(s, "Backdrop", "splash_rays", {0, 0, 0});
    game::kit::sprite(s, "Title_Snack", "logo_word_snack", {-1.9f, 1.2f, 0});
    game::kit::sprite(s, "Title_Shack", "logo_word_shack", {1.9f, 1.2f, 0});
    game::kit::sprite(s, "Title_Burger", "logo_face", {0, -1.0f, 0});
    game::kit::sprite(s, "Title_Eyes", "logo_eyes_open", {0, -0.55f, 0}, nullptr, 1);

    engine::Canvas& ui = game::kit::canvas(s, "Loading_Canvas");
    engine::Transform& u = ui.transform();
    game::kit::image(s, "Loading_Bar_Back", u, "loading_bar_back",
                     Place{{0.5f, 0.15f}, {0, 0}, {560, 56}});
    engine::Image& bar = game::kit::image(s, "Loading_Bar", u, "loading_bar_fill",
                                          Place{{0.5f, 0.15f}, {0, 0}, {560, 56}});
    bar.fill_method = engine::FillMethod::horizontal;
    engine::Text& percent = game::kit::text(s, "Loading_Percent", u, "0",
                                            Place{{0.5f, 0.15f}, {0, -60}, {300, 60}}, 40);

    auto& screen = s.create("LoadingScene").add_component<game::LoadingScene>();
    screen.LoadingBar = &bar;
    screen.percentageText = &percent;
}

}  // namespace

SNACK_SCENE("MainMenu", build_mainmenu);
