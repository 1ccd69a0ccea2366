#pragma once
// The game's side of start-up: registers every scene, the build list and the templates, and
// tells the scenario runner how to reach the game's input, texts and session state.

#include "engine/automation/scenario.h"

namespace engine {
class Engine;
struct FakeServices;
}  // namespace engine

namespace game {
void register_game(engine::Engine& engine);
// fakes: the advertising and device fakes the scenario drives (null when not faked).
engine::ScenarioHooks scenario_hooks(engine::Engine& engine, engine::FakeServices* fakes);
}  // namespace game
