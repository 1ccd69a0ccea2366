#include "app/game_entry.h"

#include "engine/automation/runtime_hooks.h"
#include "game/scenes/build_list.h"
#include "game/shell/GameManager1.h"

namespace game {

void register_game(engine::Engine& engine) {
    register_scenes(engine);
}

engine::ScenarioHooks scenario_hooks(engine::Engine&, engine::FakeServices* fakes) {
    engine::ScenarioHooks hooks = engine::runtime_scenario_hooks(fakes);
    hooks.session_field = [](const std::string& f) { return GameManager1::Instance().field(f); };
    return hooks;
}

}  // namespace game
