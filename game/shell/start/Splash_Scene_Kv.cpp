/*
 * Each Start_Action call starts its own timed load of the hub.
 */
#include "game/shell/start/Splash_Scene_Kv.h"

#include "game/shell/start/scene_flow.h"

namespace game {

void Splash_Scene_Kv::Start_Action() {
    start_routine(load_scene_after(kWait, "0_0_Main_Scene"));
}

}  // namespace game
