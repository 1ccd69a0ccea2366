/*
 * Starts the hub's load timer as a routine, so start itself returns at once.
 */
#include "game/shell/start/Splash_Scene.h"

#include "game/shell/start/scene_flow.h"

namespace game {

void Splash_Scene::start() {
    start_routine(load_scene_after(kWait, "0_0_Main_Scene"));
}

}  // namespace game
