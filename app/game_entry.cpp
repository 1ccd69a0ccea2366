#include "app/game_entry.h"

#include "game/scenes/build_list.h"

namespace game {

void register_game(engine::Engine& engine) {
    register_scenes(engine);
}

engine::ScenarioHooks scenario_hooks(engine::Engine&) {
    engine::ScenarioHooks hooks;
    return hooks;
}

}  // namespace game
