#pragma once
// The two level maps. Each is a screen of twenty level buttons; a level is played at the
// topping table, set up for its number.
//
// `level_selection` runs "levelSelection" (levels counted from 0, progress in "level_Val"):
// every level up to the newest is open; the newest one, once earned, shows its price tag and
// plays only when the tag has been paid; the ones after it stay locked.
//
// `Level_Selection` runs "Level_Selection" (levels counted from 1, progress in "Lock_Level"):
// every level up to the saved one and the next is open, and any later level can be bought
// early with coins through its lock (see LevelLock). The same class, put in a level's scene,
// serves that level's next and back-to-the-map buttons.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace game {

class level_selection : public engine::Component {
    SNACK_CLASS(level_selection)
  public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    // The map on screen (the newest one made); cleared when it goes.
    static inline engine::Ref<level_selection> ins;
    static inline int temp_level_value = 0;  // index of the current level, from 0

    Objects levels;                                 // level buttons: an image and a button each
    std::vector<std::string> Level_To_Load;         // scene of each level
    std::vector<std::string> level_image;           // picture of the newest level
    std::vector<std::string> level_complete_Image;  // picture of a played level
    Objects locks;                                  // lock icon over each button
    Objects level_amount;                           // price tag of each level
    std::vector<int> level_amount_val;              // price of each level, in coins
    std::vector<engine::Ref<engine::Text>> level_value;  // label of each price tag

    // The map's voice and sounds, and the hand that points at what to tap.
    engine::Ref<engine::AudioSource> Vo_Pick_Level;
    engine::Ref<engine::AudioSource> Vo_Pay_Level;
    engine::Ref<engine::AudioSource> Pick_s;
    engine::Ref<engine::AudioSource> Refuse_s;
    engine::Ref<engine::GameObject> Level_Hint;

    static constexpr double kLoadDelay = 1.0;  // the tapped button's hop before the level

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    // A level button, with the level's index.
    void levle_selection(int level_val);
    // Delayed call: enters the chosen level.
    void Level_load();
    // The newest level's price tag (the argument is not used).
    void Detect_level_amount_func(int amount);
    // Home button and back key.
    void Back_To_Hub();

    // The index of the newest level (the last one once every level is played), whether every
    // level has been played, and whether the newest still waits for its price to be paid.
    static int newest();
    static bool all_played();
    static bool newest_unpaid();
    // A level that a tap on its button may start now.
    static bool playable(int index);
    // The price of the level at `index`: this map's list, which the scene fills from the hub's
    // table, so the tag, the check and the charge all use one number.
    int price_of(int index) const;
    // The scene of the level at `index`: the map's list while a map is on screen, else the
    // topping table every level is played at.
    static std::string level_scene(int index);

    // Back to the start values, for tests.
    static void reset_statics();

    static void describe(engine::ClassBuilder<level_selection>& b);

  private:
    void show_progress();
    void point_hint();
    bool loading_ = false;
    engine::Tween hint_bob_;
};

class Level_Selection : public engine::Component {
    SNACK_CLASS(Level_Selection)
  public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    // The first of these made registers; cleared when it goes, so the next one may.
    static inline engine::Ref<Level_Selection> inst;
    // The level being played, counted from 1.
    static inline int temp_level_No = 0;

    Objects Level_Numbers;                    // level buttons: an image and a button each
    std::vector<std::string> Change_Sprites;  // picture of a level button once unlocked
    Objects Locks;                            // the lock over each button
    Objects Coin_Btn;                         // the coin button of each level
    std::vector<std::string> Scene_Name;      // scene of each level
    int level_no = 0;                         // the level last chosen

    engine::Ref<engine::AudioSource> Vo_Pick_Level;
    engine::Ref<engine::AudioSource> Pick_s;
    engine::Ref<engine::GameObject> Level_Hint;

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    // A level button, with the level's number (from 1).
    void Load_Level_F(int btn);
    // After a level: on to the next one (the hub after the last).
    void _Next_Btn_Cmp();
    // After a level: back to this map.
    void Selection_Btn();
    // Home button and back key.
    void Back_To_Hub();

    // Whether the level with this number (from 1) is open by play or bought.
    bool is_open(int number) const;

    static void reset_statics();

    static void describe(engine::ClassBuilder<Level_Selection>& b);

  private:
    void show_progress();
    // The scene of level `number`: the registered map's list, else this one's, else the
    // topping table every level is played at.
    std::string scene_for(int number) const;
    void enter(int number);
    engine::Tween hint_bob_;
};

}  // namespace game
