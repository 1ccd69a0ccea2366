#pragma once
// Every scene of the game and the fixed build list (some buttons load by position).

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

// Position 0 is the splash, 1 the hub; the order is part of the game.
const std::vector<std::string>& build_list();
// The names in the build list whose scenes are not built yet; it shrinks to empty.
const std::vector<std::string>& scenes_still_to_build();
void register_scenes(engine::Engine& engine);

}  // namespace game
