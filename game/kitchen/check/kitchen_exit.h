#pragma once
// Leaving the kitchen for a level map, the hub or the order phone. The order manager and the
// built burger are kept across the kitchen's scenes; once the player leaves, both go, or
// burgers would pile up in later scenes. They go only when the way out has really started:
// a scene that is not built yet leaves the child where they were, with everything intact.

#include <string>

#include "engine/core/game_object.h"

namespace game::kitchen_exit {

// The two kept objects of a kitchen run, "Donut_Controller" and "All_Burger_Main_item".
void drop_kept_run();

// Opens `panel` (a loading panel) on its way to `scene`, or loads it directly without one;
// drops the kept run when it started. False, changing nothing, when the scene is not built.
bool leave(engine::GameObject* panel, const std::string& scene, const char* who);

}  // namespace game::kitchen_exit
