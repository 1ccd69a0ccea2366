#pragma once
// Small helpers the start-up and loading scripts share.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace game {

// Waits `seconds` of game time, then loads `scene` (run it with start_routine).
engine::Routine load_scene_after(double seconds, std::string scene);

// Opens a loading panel (an object carrying LoadingHandeler_Zr) on its way to `scene`; with
// no panel, or one without its script, the scene loads directly. A scene that is not built
// is a clear error line, and no panel opens: a bar stuck at 0% would leave the child stranded.
// False when nothing was started.
bool load_through_panel(engine::GameObject* panel, const std::string& scene,
                        const char* who = "loading");

// Screen width / height rounded to two decimals, halves to even (1.125 -> 1.12), the way the
// layout scripts compare ratios.
double rounded_aspect(int width, int height);

}  // namespace game
