// The first level map, "levelSelection": twenty levels on a sunny meadow. Played levels show
// a star, the newest one waits (behind its price tag once it has been earned) and the rest
// are locked. The coin bar shows what the price tag can be paid with.

#include <string>

#include "game/kitchen/levels/Level_Selection.h"
#include "game/kitchen/levels/level_rules.h"
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/levels/level_map_parts.h"
#include "game/shell/menus/MianScene_script.h"

namespace {

using namespace engine;
using namespace game;

void build_level_selection(Scene& s) {
    level_map::world(s, "level_map_meadow");
    GameObject& map_obj = s.create("Level_Map");

    GameObject& ui = kit::canvas(s);
    level_map::heading(s, ui.transform(), "Pick a level!");
    GameObject& grid = level_map::grid(s, ui.transform());

    auto& map = map_obj.add_component<level_selection>();
    const auto& prices = MianScene_script::level_amount_val;
    for (int i = 0; i < level_map::kLevels; ++i) {
        int price = levels::price(i).value_or(0);
        std::string n = std::to_string(i + 1);
        level_map::LevelButton b = level_map::level_button(s, grid.transform(),
                                                           {.index = i,
                                                            .prefix = "Level_Btn",
                                                            .sprite = "level_button_locked",
                                                            .lock_name = "Lock_Icon_" + n,
                                                            .tag_name = "Level_Price_" + n,
                                                            .price = price,
                                                            .target = &map_obj,
                                                            .call = "levle_selection",
                                                            .arg = i,
                                                            .tag_target = &map_obj,
                                                            .tag_call = "Detect_level_amount_func",
                                                            .tag_arg = price});
        b.tag.set_active(false);
        map.levels.emplace_back(&b.button);
        map.locks.emplace_back(&b.lock);
        map.level_amount.emplace_back(&b.tag);
        map.level_value.emplace_back(&b.price);
        map.Level_To_Load.push_back(levels::scene_of(i));
        map.level_image.emplace_back("level_button_new");
        map.level_complete_Image.emplace_back("level_button_done");
    }
    // One price list for the whole game: the hub's, which the topping table shows too.
    map.level_amount_val.assign(prices.begin(), prices.end());
    map.Level_Hint = &level_map::hint_hand(s, grid.transform());
    level_map::home_button(s, ui.transform(), map_obj, "Back_To_Hub");

    auto voice = [&](const char* clip) { return &kit::sound(s, {.clip = clip, .on = &map_obj}); };
    map.Vo_Pick_Level = voice("VoPickLevel");
    map.Vo_Pay_Level = voice("VoPayLevel");
    map.Pick_s = voice("LevelPick");
    map.Refuse_s = voice("LevelRefuse");
    add_coin_bar(s);
}

}  // namespace

SNACK_SCENE("levelSelection", build_level_selection);
