/*
 * Leaves the kitchen by trying the scene load first and dropping the kept run only after it
 * succeeds, so a refused load costs nothing.
 */
#include "game/kitchen/check/kitchen_exit.h"

#include "game/kitchen/levels/level_rules.h"
#include "game/shell/start/scene_flow.h"

namespace game::kitchen_exit {

void drop_kept_run() {
    levels::drop_kept_kitchen();
}

bool leave(engine::GameObject* panel, const std::string& scene, const char* who) {
    if (!load_through_panel(panel, scene, who)) return false;
    drop_kept_run();
    return true;
}

}  // namespace game::kitchen_exit
