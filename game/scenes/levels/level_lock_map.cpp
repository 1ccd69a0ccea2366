// The second level map, "Level_Selection": twenty levels in a sweet shop at dusk. Levels open
// as they are played; each later one wears a coin lock, and its coin button (or the padlock)
// opens the unlock pop-up, which buys that level early.

#include <string>

#include "engine/ui/button.h"
#include "game/kitchen/levels/LevelLock.h"
#include "game/kitchen/levels/Level_Selection.h"
#include "game/kitchen/levels/level_rules.h"
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/scenes/levels/level_map_parts.h"

namespace {

using namespace engine;
using namespace game;
using game::kit::part;

// Where the pop-up's parts sit on its panel (canvas units from the panel's centre).
struct PopUpLayout {
    // The panel reaches 300 units to each side of its centre and 240 up and down, so the parts
    // below have to stay inside those limits.
    Vec2 panel{600, 480};
    Vec2 title_at{0, 194};
    Vec2 picture_at{0, 62};
    Vec2 picture{120, 120};
    // With the size below, the lock covers x 24 to 76 and y 69 to 127, so it overlaps the top
    // right corner of the picture, which ends at (60, 122). Move it along with picture_at.
    Vec2 lock_at{50, 98};
    Vec2 lock{52, 58};
    Vec2 price_at{24, -44};
    // The coin is drawn 54 wide, so it ends at x = -209, right where the 470 wide price text
    // centred on x = 24 begins (-211). Widening either one means shifting the other.
    Vec2 coin_at{-236, -44};
    // OK and close mirror each other about the centre: at 124 wide they cover x 58 to 182 on
    // either side, and their lower edge at y = -214 stays 26 above the panel's.
    Vec2 ok_at{120, -152};
    Vec2 close_at{-120, -152};
    Vec2 button{124, 124};
};
constexpr PopUpLayout kPopUp{};

// The shared pop-up: a veil over the map, and on it the level on offer, its price, OK and
// close.
UnlockLevelWithCoin& unlock_pop_up(Scene& s, Transform& ui) {
    const PopUpLayout& l = kPopUp;
    // The script and its sounds sit on this separate object, not on the pop-up, because the pop-up
    // is switched off below while the holder stays active to open it again.
    GameObject& holder = s.create("Unlock_Level_With_Coin");
    auto& unlock = holder.add_component<UnlockLevelWithCoin>();
    GameObject& pop = kit::layer(s, ui, {.name = "Unlock_Pop_Up", .sprite = "dim"});
    GameObject& panel = kit::image(s, pop.transform(),
                                   {.name = "Unlock_Panel", .sprite = "panel", .size = l.panel});
    Transform& b = panel.transform();
    kit::label(s, b,
               {.name = "Unlock_Title",
                .text = "New level!",
                .at = l.title_at,
                .size = {520, 64},
                .font_size = 42,
                .voice = "Vo_New_Level"});
    kit::image(s, b,
               {.name = "Unlock_Level_Picture",
                .sprite = "level_button_open",
                .at = l.picture_at,
                .size = l.picture});
    // No text is set here: the label is handed to the script as Level_Text, since one pop-up
    // serves all the levels. The price text below is passed on in the same way as _CoinText.
    GameObject& number = kit::label(s, b,
                                    {.name = "Unlock_Level_Text",
                                     .at = l.picture_at + Vec2{-4, 6},
                                     .size = {110, 80},
                                     .font_size = 56});
    kit::image(s, b,
               {.name = "Unlock_Lock", .sprite = "level_lock", .at = l.lock_at, .size = l.lock});
    GameObject& price = kit::text(
        s, b, {.name = "Unlock_Text", .at = l.price_at, .size = {470, 56}, .font_size = 34});
    kit::image(s, b, {.name = "Unlock_Coin", .sprite = "coin", .at = l.coin_at, .size = {54, 54}});
    // Unlike the close button, this one gets no target or call here; the script receives the
    // button itself through _OkBtn.
    GameObject& ok = kit::button(
        s, b, {.name = "Unlock_Ok_Btn", .sprite = "button_yes", .at = l.ok_at, .size = l.button});
    kit::button(s, b,
                {.name = "Unlock_Close_Btn",
                 .sprite = "button_no",
                 .at = l.close_at,
                 .size = l.button,
                 .target = &holder,
                 .call = "ClosePopUp"});
    // Everything in the pop-up hangs below this layer, so one switch hides the veil, the panel and
    // both buttons together.
    pop.set_active(false);

    unlock._PopUp = &pop;
    unlock._OkBtn = &ok;
    unlock._CoinText = &part<Text>(price);
    unlock.Level_Text = &part<Text>(number);
    unlock.Open_s = &kit::sound(s, {.clip = "UnlockPopUp", .on = &holder});
    unlock.Refuse_s = &kit::sound(s, {.clip = "LevelRefuse", .on = &holder});
    unlock.Vo_Unlock_Level = &kit::sound(s, {.clip = "VoUnlockLevel", .on = &holder});
    return unlock;
}

void build_level_lock_map(Scene& s) {
    level_map::world(s, "level_map_sweets");
    GameObject& map_obj = s.create("Level_Map");
    // The map script is created before the loop because each pass adds to its lists, and the level
    // buttons call it through map_obj.
    auto& map = map_obj.add_component<Level_Selection>();

    GameObject& ui = kit::canvas(s);
    level_map::heading(s, ui.transform(), "Pick a level!");
    GameObject& grid = level_map::grid(s, ui.transform());
    for (int i = 0; i < level_map::kLevels; ++i) {
        // Two ways of counting meet here: price(), scene_of() and the grid take the index from 0,
        // while object names, the button's argument and the lock take the number from 1. The first
        // pass has i = 0 and number = 1, the last 19 and 20.
        int number = i + 1;
        // A level without a price counts as 0, and its tag then reads "0".
        int price = levels::price(i).value_or(0);
        std::string n = std::to_string(number);
        // The tag's target stays null for now: it should call the padlock, which does not exist
        // until level_button returns. The binding follows below.
        level_map::LevelButton b = level_map::level_button(s, grid.transform(),
                                                           {.index = i,
                                                            .prefix = "Level_Number",
                                                            .sprite = "level_button_locked",
                                                            .lock_name = "Level_Lock_" + n,
                                                            .tag_name = "Coin_Btn_" + n,
                                                            .price = price,
                                                            .target = &map_obj,
                                                            .call = "Load_Level_F",
                                                            .arg = number,
                                                            .tag_target = nullptr,
                                                            .tag_call = {}});
        // The padlock and its coin button both offer the lock for sale.
        auto& lock = b.lock.add_component<LevelLock>();
        lock._CoinToUnlock = price;
        lock.Level_Number = number;
        // The padlock is made as a plain image, so it needs a Button of its own to take taps. The
        // tag already is a button, so its existing one is only bound. Both call the LevelLock on
        // the padlock, which carries this level's price and number.
        b.lock.add_component<Button>().bind(b.lock, "OpenPopUp");
        part<Button>(b.tag).bind(b.lock, "OpenPopUp");

        // These five lists run in parallel: entry i of each belongs to the same level. Each pass
        // must add exactly one entry to every list, or the later levels get the wrong lock, tag,
        // picture or scene.
        map.Level_Numbers.emplace_back(&b.button);
        map.Locks.emplace_back(&b.lock);
        map.Coin_Btn.emplace_back(&b.tag);
        map.Change_Sprites.emplace_back("level_button_open");
        map.Scene_Name.push_back(levels::scene_of(i));
    }
    // The hand is added after all the buttons and shares their parent, so its position is in the
    // same units as theirs.
    map.Level_Hint = &level_map::hint_hand(s, grid.transform());
    level_map::home_button(s, ui.transform(), map_obj, "Back_To_Hub");
    // Built after the grid and the home button on the same canvas, as its veil has to lie over
    // them.
    unlock_pop_up(s, ui.transform());

    map.Vo_Pick_Level = &kit::sound(s, {.clip = "VoPickLevel", .on = &map_obj});
    map.Pick_s = &kit::sound(s, {.clip = "LevelPick", .on = &map_obj});
    add_coin_bar(s);
}

}  // namespace

// The other map is registered as "levelSelection"; the two keys differ only in spelling, so a
// scene load must use the exact one.
SNACK_SCENE("Level_Selection", build_level_lock_map);
