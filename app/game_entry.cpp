/*
 * Connects the game to the engine, once at start-up and again for each scenario runner or
 * explorer. Both hooks set here go through the GameManager1 singleton.
 */
#include "app/game_entry.h"

#include "engine/automation/runtime_hooks.h"
#include "engine/physics/sprite_sorting.h"
#include "engine/ui/toolkit_button.h"
#include "game/scenes/kit/build_list.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/sound/sound_switches.h"

namespace game {

void register_game(engine::Engine& engine) {
    register_scenes(engine);
    sound::use_saved_volume_levels();
    engine::use_sprite_sorting_for_pointer_hits();
    // A toolkit button remembers itself in the session before its message goes out.
    engine::ToolkitButton::set_last_pressed_hook(
        engine, [](engine::GameObject& button) { GameManager1::Instance().Tk_2d_Obj = &button; });
}

engine::ScenarioHooks scenario_hooks(engine::Engine&, engine::FakeServices* fakes) {
    engine::ScenarioHooks hooks = engine::runtime_scenario_hooks(fakes);
    // Replaces only the session lookup and keeps the runtime's other hooks. The singleton is
    // fetched at each call, not captured.
    hooks.session_field = [](const std::string& f) { return GameManager1::Instance().field(f); };
    return hooks;
}

}  // namespace game
