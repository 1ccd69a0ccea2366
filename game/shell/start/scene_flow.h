#pragma once
// Small helpers the start-up and loading scripts share.

#include <string>

#include "engine/core/routine.h"

namespace game {

// Waits `seconds` of game time, then loads `scene` (run it with start_routine).
engine::Routine load_scene_after(double seconds, std::string scene);

// Screen width / height rounded to two decimals, halves to even (1.125 -> 1.12), the way the
// layout scripts compare ratios.
double rounded_aspect(int width, int height);

}  // namespace game
