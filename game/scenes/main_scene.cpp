// The hub. Until its menu and restaurant land it shows the title card.
#include "game/scenes/placeholder_scene.h"
#include "game/scenes/scene_registry.h"

namespace {
void build_hub(engine::Scene& s) {
    game::title_card(s, "Snack Shack kitchen");
}
}  // namespace

SNACK_SCENE("0_0_Main_Scene", build_hub);
