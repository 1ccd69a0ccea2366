#include "game/scenes/build_list.h"

#include "engine/core/engine.h"
#include "game/scenes/placeholder_scene.h"

namespace game {

const std::vector<std::string>& build_list() {
    static const std::vector<std::string> list = {"SplashScene", "0_0_Main_Scene"};
    return list;
}

void register_scenes(engine::Engine& engine) {
    // The splash and the hub stand in as simple timed scenes until their own scripts land.
    engine.register_scene("SplashScene",
                          [](engine::Scene& s) { build_placeholder(s, "0_0_Main_Scene", 3.0); });
    engine.register_scene("0_0_Main_Scene",
                          [](engine::Scene& s) { build_placeholder(s, "", 0.0); });
    engine.set_build_list(build_list());
}

}  // namespace game
