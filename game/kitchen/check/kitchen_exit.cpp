#include "game/kitchen/check/kitchen_exit.h"

#include "engine/core/engine.h"
#include "game/shell/start/scene_flow.h"

namespace game::kitchen_exit {

void drop_kept_run() {
    for (const char* kept : {"Donut_Controller", "All_Burger_Main_item"})
        if (engine::GameObject* o = engine::runtime().find_any(kept)) engine::destroy(o);
}

bool leave(engine::GameObject* panel, const std::string& scene, const char* who) {
    if (!load_through_panel(panel, scene, who)) return false;
    drop_kept_run();
    return true;
}

}  // namespace game::kitchen_exit
