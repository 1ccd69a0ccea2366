// "MainMenu": the stand-alone loading screen. The game's name and a bar that fills at a steady
// pace, then on to the truck ("MainScene").
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/start/LoadingScene.h"

namespace {

using engine::Scene;
using engine::Transform;
using game::kit::part;
namespace kit = game::kit;

void build_mainmenu(Scene& s) {
    kit::camera(s, {.background = {1.0f, 0.85f, 0.3f, 1}});
    kit::sprite(s, {.name = "Backdrop", .sprite = "splash_rays"});
    kit::sprite(s, {.name = "Title_Snack", .sprite = "logo_word_snack", .at = {-1.9f, 1.2f, 0}});
    kit::sprite(s, {.name = "Title_Shack", .sprite = "logo_word_shack", .at = {1.9f, 1.2f, 0}});
    kit::sprite(s, {.name = "Title_Burger", .sprite = "logo_face", .at = {0, -1.0f, 0}});
    // Placed 0.45 above the face's centre, with order 1 so that the eyes are drawn over the face.
    kit::sprite(
        s, {.name = "Title_Eyes", .sprite = "logo_eyes_open", .at = {0, -0.55f, 0}, .order = 1});

    // The logo above is made of world sprites; the bar and its number go on a canvas, where
    // anchors place them by screen proportion.
    Transform& u = kit::canvas(s, {.name = "Loading_Canvas"}).transform();
    // The bar and the number share an anchor 15% up the screen, so they move together. The bar's
    // lower edge is 28 below that point and the number's box, 60 high and centred 60 below, starts
    // at 30.
    engine::Image& bar =
        kit::loading_bar(s, u, {.name = "Loading_Bar", .anchor = {0.5f, 0.15f}, .size = {560, 56}});
    auto& percent = part<engine::Text>(kit::text(s, u,
                                                 {.name = "Loading_Percent",
                                                  .text = "0",
                                                  .anchor = {0.5f, 0.15f},
                                                  .at = {0, -60},
                                                  .size = {300, 60},
                                                  .font_size = 40}));

    // This function only builds the screen; the script gets the fill image and the number text to
    // work with, so both must exist before they are assigned here.
    auto& screen = s.create("LoadingScene").add_component<game::LoadingScene>();
    screen.LoadingBar = &bar;
    screen.percentageText = &percent;
}

}  // namespace

// "MainMenu" is the name a scene load has to use for this loading screen.
SNACK_SCENE("MainMenu", build_mainmenu);
