#include "app/game_entry.h"

#include "game/scenes/build_list.h"

namespace game {
void register_game(engine::Engine& engine) {
    register_scenes(engine);
}
}  // namespace game
