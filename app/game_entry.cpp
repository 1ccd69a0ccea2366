#include "app/game_entry.h"

#include "game/scenes/build_list.h"
#include "game/shell/GameManager1.h"

namespace game {

void register_game(engine::Engine& engine) {
    register_scenes(engine);
}

engine::ScenarioHooks scenario_hooks(engine::Engine&) {
    engine::ScenarioHooks hooks;
    hooks.session_field = [](const std::string& f) { return GameManager1::Instance().field(f); };
    return hooks;
}

}  // namespace game
