/*
 * Prepares the topping table from the chosen level once the scene starts, by switching objects
 * held by the table's manager. The selection screen sets the level flag and loads the scene, and
 * the start method here acts only when it finds that flag. The tap zone keeps a single registered
 * instance.
 */
#include "game/kitchen/topping/Burger_On_Level_Vise.h"

#include "engine/core/log.h"
#include "game/kitchen/levels/Level_Selection.h"
#include "game/kitchen/station_steps.h"
#include "game/kitchen/topping/Burger_Topping_Main.h"
#include "game/kitchen/topping/topping_levels.h"
#include "game/shell/session/GameManager1.h"

namespace game {

// Runs after the manager is made, so its references are in place.
void Burger_On_Level_Vise::start() {
    if (GameManager1::Instance()._G_Level_Scene != 1) return;
    auto& m = Burger_Topping_Main::_inst;
    if (!m) {
        SNACK_WARN("Burger_On_Level_Vise: no topping table manager");
        return;
    }
    // The stored level counts from 0 and the level tables from 1, so a stored 4 is looked up as
    // level 5.
    int level = level_selection::temp_level_value + 1;
    auto bun = topping_levels::preset_bun(level);
    if (!bun) {
        m->bring_bun_grid();
        return;
    }
    // The buns are hidden first, so an index past the end of the list leaves none showing.
    for (const auto& b : m->Burger_Bottom)
        station::show(b.get(), false);
    if (*bun < static_cast<int>(m->Burger_Bottom.size()))
        station::show(m->Burger_Bottom[static_cast<std::size_t>(*bun)].get(), true);
    bool without = topping_levels::without_meat(level);
    station::show(m->Without_Meat_Topping_Grid.get(), without);
    station::show(m->Full_Topping_Grid.get(), !without);
}

void Topping_Collider_Burger::awake() {
    if (_inst && _inst.get() != this) {
        // The whole game object goes, not just this component, and the first instance stays
        // registered.
        engine::runtime().destroy(game_object());
        return;
    }
    _inst = this;
}

void Topping_Collider_Burger::on_destroy() {
    // A duplicate being destroyed must not clear the reference to the instance that stays.
    if (_inst.get() == this) _inst.reset();
}

void Selection_Scene::Next_Btn_Selction() {
    // Set before the load, because the new scene's components read it as they start.
    GameManager1::Instance()._G_Level_Scene = 1;
    engine::runtime().load_scene("6_Burger_Topping");
}

}  // namespace game
