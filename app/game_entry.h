#pragma once
// The game's side of start-up: registers every scene, the build list and the templates, and
// tells the scenario runner how to reach the game's input, texts and session state.

#include "engine/automation/scenario.h"

namespace engine {
class Engine;
}

namespace game {
void register_game(engine::Engine& engine);
engine::ScenarioHooks scenario_hooks(engine::Engine& engine);
}  // namespace game
