// Until the splash and hub scripts land: a title card that moves on to the hub by itself,
// and a hub that says where the kitchen will be.
#include "game/scenes/placeholder_scene.h"
#include "game/scenes/scene_kit.h"
#include "game/scenes/scene_registry.h"

namespace {

void title_card(engine::Scene& s, const std::string& title) {
    game::kit::camera(s, 5, {0.99f, 0.85f, 0.55f, 1});
    game::kit::sprite(s, "Coin", "coin", {-3, -1, 0});
    game::kit::sprite(s, "Star", "star", {3, -1, 0});
    game::kit::sprite(s, "Bun", "burger_bun_top", {0, -0.5f, 0});
    engine::Canvas& c = game::kit::canvas(s);
    game::kit::text(s, "Title", c.transform(), title, {{0.5f, 0.8f}, {0, 0}, {900, 120}}, 72);
}

void build_splash(engine::Scene& s) {
    title_card(s, "Snack Shack");
    game::build_placeholder(s, "0_0_Main_Scene", 3.0);
}

void build_hub(engine::Scene& s) {
    title_card(s, "Snack Shack kitchen");
}

}  // namespace

SNACK_SCENE("SplashScene", build_splash);
SNACK_SCENE("0_0_Main_Scene", build_hub);
