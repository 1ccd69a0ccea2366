#pragma once
// The game's side of start-up: registers every scene, the build list and the templates.

namespace engine {
class Engine;
}

namespace game {
void register_game(engine::Engine& engine);
}
