// Until the splash scripts land: a title card that moves on to the hub by itself.
#include "game/scenes/placeholder_scene.h"
#include "game/scenes/scene_registry.h"

namespace {
void build_splash(engine::Scene& s) {
    game::title_card(s, "Snack Shack");
    game::build_placeholder(s, "0_0_Main_Scene", 3.0);
}
}  // namespace

SNACK_SCENE("SplashScene", build_splash);
