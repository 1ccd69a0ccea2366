// The two level maps, played through their real scenes: what each saved progress shows, paying
// the newest level's price tag, buying coin locks through the shared pop-up, starting a level,
// the next-level and back-to-the-map buttons a level's scene uses, the level banner, and the
// twenty presets of the topping table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/CoinHandler.h"
#include "game/kitchen/levels/LevelLock.h"
#include "game/kitchen/levels/Level_Selection.h"
#include "game/kitchen/levels/Level_Text_Show.h"
#include "game/kitchen/levels/level_rules.h"
#include "game/kitchen/topping/topping_levels.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/shell/menus/MianScene_script.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/saved_keys.h"

using namespace engine;
using namespace game;

namespace {

// One simulated frame. run() turns seconds into a whole number of these, so the timing in the
// tests does not depend on the real clock.
constexpr double kFrame = 1.0 / 60;
// The hub's price list, indexed from 0, so level n costs kPrices[n - 1]. Expected prices are
// mostly read from here, but the PriceTag rows spell out balances that rest on level 2 costing
// 100.
const auto& kPrices = MianScene_script::level_amount_val;

// Scene names such as "L4" let a test tell which level was loaded. NextLevel cuts off the first
// character to get the number back, so the prefix has to stay one character long.
std::string level_name(int number) {
    return "L" + std::to_string(number);
}

// Base of the engine-driven tests. GoogleTest builds a new fixture for each case, so the engine is
// fresh, but GameManager1 and the maps' statics belong to the whole process and must be put back
// by hand. The two map classes differ only in letter case: level_selection runs the first map and
// counts levels from 0, while Level_Selection runs the second and counts from 1.
struct Levels : ::testing::Test {
    Engine e;
    GameManager1& gm = GameManager1::Instance();

    Levels() {
        // The maps come from the real registry, so these tests exercise the objects and button
        // wiring that the game itself builds.
        for (const char* map : {"levelSelection", "Level_Selection"})
            e.register_scene(map, SceneRegistry::all().at(map));
        // Empty scenes under the names the maps lead to. A load can then succeed and be checked by
        // scene name without building a kitchen or the main menu.
        for (const char* stub : {"6_Burger_Topping", "0_0_Main_Scene"})
            e.register_scene(stub, [](Scene&) {});
        // A level's scene with the next and back-to-the-map buttons' script, naming its own
        // scene for each level, so the level a button leads to can be told apart.
        e.register_scene("Level_Scene", [](Scene& s) {
            auto& helper = s.create("Level_Buttons").add_component<Level_Selection>();
            // Pushed in level order, so entry n - 1 holds the scene of level n, the same layout
            // the map's own list has.
            for (int n = 1; n <= levels::kLevelCount; ++n)
                helper.Scene_Name.push_back(level_name(n));
        });
        // Each of the names above also needs a registered scene, or the load a button asks for
        // could not succeed.
        for (int n = 1; n <= levels::kLevelCount; ++n)
            e.register_scene(level_name(n), [](Scene&) {});
        // Done on the way in as well as on the way out, since another test in the same process may
        // have used the singleton without this fixture.
        gm._G_Level_Scene = gm._G_Order_Mode = gm.Level_Text = 0;
        gm.level_no = 1;
    }
    ~Levels() override {
        gm._G_Level_Scene = gm._G_Order_Mode = gm.Level_Text = 0;
        gm.level_no = 1;
        // The chosen level and the registered map are static and would otherwise leak into the
        // next test, where several checks expect a chosen level of 0.
        level_selection::reset_statics();
        Level_Selection::reset_statics();
        levels::set_last_map("levelSelection");
    }

    // Starts the scene and runs three frames, so its scripts have started before the test looks at
    // anything. Saved keys the map reads at start must be set before this call.
    void open(const char* scene) {
        e.start(scene);
        run(0.05);
    }
    void run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame. 0.05 seconds gives 3.5, cut to 3
        // frames, and a quotient that lands just under 3 does not lose one.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i)
            e.frame(kFrame);
    }
    // Gives null when no object has the name, which shown() relies on to treat a missing object as
    // hidden.
    GameObject* find(const std::string& name) { return e.find_any(name); }
    GameObject& obj(const std::string& name) {
        GameObject* o = e.find_any(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // Hidden covers four cases: no such object, one already marked for destruction, one switched
    // off itself, and one under a parent that is switched off. Tests need not know how a tag or
    // lock is put away.
    bool shown(const std::string& name) {
        GameObject* o = find(name);
        return o && !o->destroying() && o->active_in_hierarchy();
    }
    Button& button(const std::string& name) { return *obj(name).get_component<Button>(); }
    bool open_button(const std::string& name) {
        Button* b = obj(name).get_component<Button>();
        return b && b->usable();
    }
    // A tap on a button: it acts only when a child could use it.
    void click(const std::string& name) {
        button(name).click();
        // One frame passes after the tap, so two click() calls in a row are taps on successive
        // frames. A test that needs two taps within one frame calls button(name).click() directly.
        e.frame(kFrame);
    }
    std::string picture(const std::string& name) {
        return obj(name).get_component<Image>()->sprite;
    }
    int pref(const char* key) { return e.prefs().get_int(key); }
    void set(const std::string& key, int v) { e.prefs().set_int(key, v); }
    std::string scene() { return e.active_scene().name(); }
    // What the last kitchen would leave behind: the order manager and a burger or two.
    void leave_kitchen_objects() {
        // The burger is listed twice on purpose, so a clean-up that removes only the first object
        // of that name is caught. Being kept across loads, these objects do not vanish with the
        // scene, and the code under test has to remove them.
        for (const char* name :
             {"Donut_Controller", "All_Burger_Main_item", "All_Burger_Main_item"})
            e.dont_destroy_on_load(e.create_object(name));
    }
    // Counts 3 right after leave_kitchen_objects() and must be 0 once a level starts or the player
    // leaves.
    int kept_kitchen_objects() {
        int n = 0;
        e.for_each_object([&](GameObject& o) {
            if (o.name() == "Donut_Controller" || o.name() == "All_Burger_Main_item") ++n;
            return true;
        });
        return n;
    }
};

// --- the first map: what saved progress shows ---

struct MapCase {
    // Also becomes the case's name in the test output, so each row needs different words.
    const char* what;
    // Saved progress, which may lie outside the map. The newest index is this value held within 0
    // to 19, so 31 gives 19 and -4 gives 0.
    int level_Val;
    // 1 while the newest level's tag is unpaid and 0 once it is paid. It has no effect where there
    // is nothing to pay for, as in the rows with level_Val 20 and -4.
    int isPerchsed;
    int newest;      // index of the newest level
    bool tag_shown;  // its price tag waits to be paid
    // True from level_Val 20 upwards. At 19 the last level is still the newest, while at 20 it
    // counts as played too and no level is new.
    bool all_played;
};

struct FirstMap : Levels, ::testing::WithParamInterface<MapCase> {};

// Works out the expected look of each level from the row and compares it with the map. For "level
// 8 done, unpaid", indices 0 to 7 are open and done, index 8 has the new picture and a price tag
// but a closed button, and indices 9 to 19 have lock icons.
TEST_P(FirstMap, ShowsPlayedNewestAndLockedLevels) {
    const MapCase& c = GetParam();
    set(keys::level_Val, c.level_Val);
    set(keys::isPerchsed, c.isPerchsed);
    open("levelSelection");
    for (int j = 0; j < levels::kLevelCount; ++j) {
        std::string n = std::to_string(j + 1);
        SCOPED_TRACE("level " + n);
        bool played = j < c.newest || c.all_played;
        bool newest = j == c.newest;
        bool open = played || (newest && !c.tag_shown);
        EXPECT_EQ(open_button("Level_Btn_" + n), open);
        EXPECT_EQ(shown("Level_Price_" + n), newest && c.tag_shown);
        // The level after an unpaid newest one stays locked until the newest is paid.
        EXPECT_EQ(shown("Lock_Icon_" + n), j > c.newest);
        // Played has to be asked first. When every level is played, index 19 is both played and
        // newest, and the done picture wins.
        if (played)
            EXPECT_EQ(picture("Level_Btn_" + n), "level_button_done");
        else if (newest)
            EXPECT_EQ(picture("Level_Btn_" + n), "level_button_new");
        else
            EXPECT_EQ(picture("Level_Btn_" + n), "level_button_locked");
        // Each tag's text is checked, hidden ones included, so a wrong price shows up before the
        // level it belongs to becomes the newest.
        EXPECT_EQ(obj("Level_Price_" + n + "_Text").get_component<Text>()->text,
                  std::to_string(kPrices[static_cast<std::size_t>(j)]));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Progress, FirstMap,
    ::testing::Values(MapCase{"fresh install", 0, 0, 0, false, false},
                      MapCase{"level 1 done, unpaid", 1, 1, 1, true, false},
                      MapCase{"level 1 done, paid", 1, 0, 1, false, false},
                      MapCase{"level 8 done, unpaid", 8, 1, 8, true, false},
                      MapCase{"the last level is newest and paid", 19, 0, 19, false, false},
                      MapCase{"every level played", 20, 1, 19, false, true},
                      MapCase{"saved past the end", 31, 0, 19, false, true},
                      MapCase{"saved below the start", -4, 1, 0, false, false}),
    [](const auto& test) {
        // GoogleTest takes only letters, digits and underscores in a case name, so "level 1 done,
        // unpaid" becomes "level_1_done__unpaid".
        std::string s = test.param.what;
        // The cast to unsigned char is needed because isalnum has undefined behaviour for negative
        // values, which a plain char can hold.
        for (char& ch : s)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

// --- the first map: paying the newest level's price tag ---

struct TagCase {
    int balance;
    int own_price;  // what this map's list says level 2 costs (-1: the hub's price)
    bool paid;
    // With the hub's price of 100, a balance of 99 stays at 99, 100 goes to 0 and 500 goes to 400.
    int balance_after;
};

struct PriceTag : Levels, ::testing::WithParamInterface<TagCase> {};

// One price is both checked and charged, and the balance never goes below 0.
TEST_P(PriceTag, PaysOnlyWhatTheBalanceCovers) {
    const TagCase& c = GetParam();
    set(keys::level_Val, 1);
    set(keys::isPerchsed, 1);
    set(keys::TotalCoin, c.balance);
    open("levelSelection");
    // Set after opening, because ins exists only while the map is loaded. In the row with 200
    // coins and an own price of 300, the hub's price of 100 would have been affordable, so the
    // refusal proves that the map's own list decides.
    if (c.own_price >= 0) level_selection::ins->level_amount_val[1] = c.own_price;
    click("Level_Price_2");
    click("Level_Price_2");  // a second tap never charges again
    EXPECT_EQ(pref(keys::TotalCoin), c.balance_after);
    EXPECT_GE(pref(keys::TotalCoin), 0);
    EXPECT_EQ(pref(keys::isPerchsed), c.paid ? 0 : 1);
    EXPECT_EQ(shown("Level_Price_2"), !c.paid);
    EXPECT_EQ(open_button("Level_Btn_2"), c.paid);
    // Paying opens the newest level only. Level 3 still has to be earned by playing level 2.
    EXPECT_FALSE(open_button("Level_Btn_3"));
    // The number on screen is compared as well as the saved one, so a payment that leaves the
    // wallet's text behind fails here.
    EXPECT_EQ(CoinHandler::Instance->_CoinText->text, std::to_string(c.balance_after));
}

INSTANTIATE_TEST_SUITE_P(Balances, PriceTag,
                         ::testing::Values(TagCase{50, -1, false, 50}, TagCase{99, -1, false, 99},
                                           TagCase{100, -1, true, 0}, TagCase{500, -1, true, 400},
                                           TagCase{200, 300, false, 200},
                                           TagCase{300, 300, true, 0}));

TEST_F(Levels, APaidTagStaysPaidOnTheNextVisit) {
    set(keys::level_Val, 1);
    set(keys::isPerchsed, 1);
    set(keys::TotalCoin, 250);
    open("levelSelection");
    click("Level_Price_2");
    // Loading the map again builds it from the saved keys. Level 2 is open only if the payment
    // itself was saved, and the balance shows one charge: 250 - 100 = 150.
    e.load_scene("levelSelection");
    run(0.05);
    EXPECT_FALSE(shown("Level_Price_2"));
    EXPECT_TRUE(open_button("Level_Btn_2"));
    EXPECT_EQ(pref(keys::TotalCoin), 150);
}

// --- the first map: starting a level ---

TEST_F(Levels, ALevelStartsAfterItsHopWithItsNumberAndNothingOfTheLastKitchen) {
    set(keys::level_Val, 3);
    open("levelSelection");
    leave_kitchen_objects();
    gm._G_Order_Mode = 1;  // an order was taken before
    click("Level_Btn_2");
    click("Level_Btn_3");  // a second tap on the way changes nothing
    // The index is zero-based, so level 2 gives 1. It is set at the tap, before the scene changes,
    // and the later tap on level 3 must not overwrite it.
    EXPECT_EQ(level_selection::temp_level_value, 1);
    EXPECT_EQ(gm.Level_Text, 1);
    // The two clicks have already used two frames, about 0.03 seconds, so this stops a little
    // under 0.2 seconds before the load is due. The 0.3 seconds that follow carry it past that
    // moment.
    run(level_selection::kLoadDelay - 0.2);
    EXPECT_EQ(scene(), "levelSelection");
    run(0.3);
    EXPECT_EQ(scene(), "6_Burger_Topping");
    EXPECT_EQ(level_selection::temp_level_value, 1);
    EXPECT_EQ(gm._G_Level_Scene, 1);
    EXPECT_EQ(gm._G_Order_Mode, 0);
    EXPECT_EQ(kept_kitchen_objects(), 0);
    EXPECT_EQ(levels::last_map(), "levelSelection");
}

// With level_Val 2 and the tag unpaid, level 3 is the newest but closed, and levels 4 to 20 are
// locked. The calls by index repeat this without the buttons' own check: 2 is unpaid, 3 is locked,
// and -1, 20 and 25 lie outside the list.
TEST_F(Levels, LockedAndUnpaidLevelsDoNotStart) {
    set(keys::level_Val, 2);
    set(keys::isPerchsed, 1);
    open("levelSelection");
    for (const char* name : {"Level_Btn_3", "Level_Btn_4", "Level_Btn_20"})
        click(name);
    // Called by name, past the ends too.
    for (int index : {2, 3, -1, 20, 25})
        level_selection::ins->levle_selection(index);
    // Long enough for a wrongly started level to have loaded, so staying on the map is a real
    // result and not just the delay before a load.
    run(1.5);
    EXPECT_EQ(scene(), "levelSelection");
    EXPECT_EQ(level_selection::temp_level_value, 0);
}

// Once a level is on its way the map ignores further taps. A load that fails must lift that block
// again, or the second tap here would do nothing.
TEST_F(Levels, AMissingLevelSceneLeavesTheMapUsable) {
    open("levelSelection");
    level_selection::ins->Level_To_Load[0] = "No_Such_Scene";
    click("Level_Btn_1");
    run(1.2);
    EXPECT_EQ(scene(), "levelSelection");
    level_selection::ins->Level_To_Load[0] = "6_Burger_Topping";
    click("Level_Btn_1");
    run(1.2);
    EXPECT_EQ(scene(), "6_Burger_Topping");
}

// --- both maps: ways back ---

struct ExitCase {
    const char* map;
    bool back_key;
};

struct MapExit : Levels, ::testing::WithParamInterface<ExitCase> {};

TEST_P(MapExit, LeadsHomeWithNothingOfTheLastKitchen) {
    open(GetParam().map);
    leave_kitchen_objects();
    // The press and the release each get a frame of their own, so the map sees one complete key
    // press.
    if (GetParam().back_key) {
        Input::push(InputEvent::key_down(Key::escape));
        e.frame(kFrame);
        Input::push(InputEvent::key_up(Key::escape));
        e.frame(kFrame);
    } else {
        click("Home_Btn");
    }
    e.frame(kFrame);
    EXPECT_EQ(scene(), "0_0_Main_Scene");
    EXPECT_EQ(kept_kitchen_objects(), 0);
    // The maps are gone, and so is what they registered.
    EXPECT_FALSE(level_selection::ins);
    EXPECT_FALSE(Level_Selection::inst);
}

INSTANTIATE_TEST_SUITE_P(Maps, MapExit,
                         ::testing::Values(ExitCase{"levelSelection", false},
                                           ExitCase{"levelSelection", true},
                                           ExitCase{"Level_Selection", false},
                                           ExitCase{"Level_Selection", true}));

// --- the second map: what saved progress and bought locks show ---

struct LockMapCase {
    // The levels open by play run up to this value plus one, held within 1 to 20: 3 opens levels 1
    // to 4, 25 opens all twenty and -2 still opens level 1.
    int Lock_Level;
    std::vector<int> bought;  // level numbers whose lock was bought before
    int last_by_play;         // the highest level number open by play
};

struct SecondMap : Levels, ::testing::WithParamInterface<LockMapCase> {};

// A level is open if either play or a bought lock opens it. With Lock_Level 3 and locks 9 and 12
// bought, levels 1 to 4, 9 and 12 are open, while 5 to 8, 10 and 11 stay locked: a bought lock
// opens its own level and none before it.
TEST_P(SecondMap, OpensLevelsByPlayAndByBoughtLocks) {
    const LockMapCase& c = GetParam();
    set(keys::Lock_Level, c.Lock_Level);
    for (int n : c.bought)
        set("Level_Lock_" + std::to_string(n), 1);
    open("Level_Selection");
    for (int n = 1; n <= levels::kLevelCount; ++n) {
        std::string s = std::to_string(n);
        SCOPED_TRACE("level " + s);
        bool open =
            n <= c.last_by_play || std::find(c.bought.begin(), c.bought.end(), n) != c.bought.end();
        EXPECT_EQ(open_button("Level_Number_" + s), open);
        EXPECT_EQ(shown("Level_Lock_" + s), !open);
        EXPECT_EQ(shown("Coin_Btn_" + s), !open);
        EXPECT_EQ(picture("Level_Number_" + s), open ? "level_button_open" : "level_button_locked");
        if (!open) {
            EXPECT_EQ(obj("Level_Lock_" + s).get_component<LevelLock>()->_CoinToUnlock,
                      kPrices[static_cast<std::size_t>(n - 1)]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Progress, SecondMap,
                         ::testing::Values(LockMapCase{0, {}, 1}, LockMapCase{3, {}, 4},
                                           LockMapCase{3, {9, 12}, 4}, LockMapCase{19, {}, 20},
                                           LockMapCase{25, {}, 20}, LockMapCase{-2, {2}, 1}));

// --- the second map: buying locks ---

struct LockBuy : Levels {
    // One pop-up serves all the locks, so it has to remember which lock it was last opened for.
    UnlockLevelWithCoin& pop_up() { return *find_object_of_type<UnlockLevelWithCoin>(); }
    // Lock_Level is left unset, so only level 1 is open by play and the locks used in these tests
    // are still to be bought.
    void open_map(int coins) {
        set(keys::TotalCoin, coins);
        open("Level_Selection");
    }
};

TEST_F(LockBuy, EnoughCoinsBuyTheLockOnceAndOpenTheLevel) {
    open_map(1000);
    click("Coin_Btn_5");
    EXPECT_TRUE(pop_up().is_open());
    EXPECT_EQ(pop_up()._CoinText->text, "Unlock Level With " + std::to_string(kPrices[4]));
    EXPECT_EQ(pop_up().Level_Text->text, "5");
    // Two taps on OK in one go.
    button("Unlock_Ok_Btn").click();
    // No frame runs between the taps, so the purchase must block a second one at once and not when
    // the pop-up has finished closing. A double charge would leave 1000 - 2 * kPrices[4].
    button("Unlock_Ok_Btn").click();
    run(0.5);
    EXPECT_EQ(pref(keys::TotalCoin), 1000 - kPrices[4]);
    EXPECT_EQ(pref("Level_Lock_5"), 1);
    EXPECT_FALSE(shown("Level_Lock_5"));
    EXPECT_FALSE(shown("Coin_Btn_5"));
    EXPECT_FALSE(shown("Unlock_Pop_Up"));
    EXPECT_TRUE(open_button("Level_Number_5"));
    EXPECT_EQ(picture("Level_Number_5"), "level_button_open");
    EXPECT_FALSE(open_button("Level_Number_6"));
}

TEST_F(LockBuy, TooFewCoinsChangeNothing) {
    // One coin short, the closest balance that must still be refused.
    open_map(kPrices[4] - 1);
    click("Level_Lock_5");  // the padlock opens the pop-up too
    click("Unlock_Ok_Btn");
    run(0.5);
    EXPECT_EQ(pref(keys::TotalCoin), kPrices[4] - 1);
    EXPECT_EQ(pref("Level_Lock_5"), 0);
    // A refused purchase leaves the pop-up open, so closing it is up to the player.
    EXPECT_TRUE(pop_up().is_open());
    EXPECT_TRUE(shown("Level_Lock_5"));
    EXPECT_FALSE(open_button("Level_Number_5"));
    // The pop-up's close button puts it away.
    click("Unlock_Close_Btn");
    run(0.5);
    EXPECT_FALSE(shown("Unlock_Pop_Up"));
}

// The pop-up must follow the latest lock that opened it, even when the second tap comes during its
// opening animation. Buying level 7 takes kPrices[6], and level 6 can still be bought afterwards
// for kPrices[5].
TEST_F(LockBuy, OpeningForOneLockThenAnotherBuysOnlyTheSecond) {
    open_map(2000);
    click("Coin_Btn_6");
    click("Coin_Btn_7");  // straight away, while the pop-up is still growing
    run(0.5);
    click("Unlock_Ok_Btn");
    run(0.5);
    EXPECT_EQ(pref("Level_Lock_6"), 0);
    EXPECT_EQ(pref("Level_Lock_7"), 1);
    EXPECT_EQ(pref(keys::TotalCoin), 2000 - kPrices[6]);
    click("Coin_Btn_6");
    run(0.5);
    click("Unlock_Ok_Btn");
    run(0.5);
    EXPECT_EQ(pref(keys::TotalCoin), 2000 - kPrices[6] - kPrices[5]);
}

TEST_F(LockBuy, ABoughtLockNeverChargesAgain) {
    open_map(2000);
    LevelLock& lock = *obj("Level_Lock_8").get_component<LevelLock>();
    // The lock's methods are called directly, past the buttons and with no frame in between, so
    // the lock's own guard is what is tested: the second OnClick_Lock must not charge, and
    // OpenPopUp must not offer a bought lock again.
    lock.OpenPopUp();
    lock.OnClick_Lock();
    lock.OnClick_Lock();
    lock.OpenPopUp();
    // The pop-up may be closed or open for some other lock. Only being open for this one is wrong.
    EXPECT_FALSE(pop_up().is_open() && pop_up().lock() == &lock);
    EXPECT_EQ(pref(keys::TotalCoin), 2000 - kPrices[7]);
    // And on the next visit it is simply open.
    e.load_scene("Level_Selection");
    run(0.05);
    EXPECT_FALSE(shown("Level_Lock_8"));
    EXPECT_TRUE(open_button("Level_Number_8"));
    EXPECT_EQ(pref(keys::TotalCoin), 2000 - kPrices[7]);
}

// The same key leaves the map when no pop-up is open, as MapExit checks. Here one press must do
// only the closing, and the half second after it would reveal a late exit.
TEST_F(LockBuy, TheBackKeyClosesThePopUpBeforeLeaving) {
    open_map(0);
    click("Coin_Btn_9");
    run(0.5);
    Input::push(InputEvent::key_down(Key::escape));
    e.frame(kFrame);
    Input::push(InputEvent::key_up(Key::escape));
    run(0.5);
    EXPECT_EQ(scene(), "Level_Selection");
    EXPECT_FALSE(shown("Unlock_Pop_Up"));
}

// --- the second map: starting, going on and going back ---

struct LoadCase {
    // A level number counted from 1, so 0 and 21 are the nearest values outside the map.
    int btn;
    int Lock_Level;
    bool starts;
};

struct SecondMapLoad : Levels, ::testing::WithParamInterface<LoadCase> {};

TEST_P(SecondMapLoad, StartsOnlyOpenLevelsSetUpForTheirNumber) {
    const LoadCase& c = GetParam();
    set(keys::Lock_Level, c.Lock_Level);
    open("Level_Selection");
    leave_kitchen_objects();
    Level_Selection& map = *Level_Selection::inst;
    // The clamp is for the test's own indexing: button 0 uses entry 0 and button 21 uses entry 19,
    // so the rows outside the map do not write past the list.
    map.Scene_Name[static_cast<std::size_t>(std::clamp(c.btn, 1, 20) - 1)] = level_name(c.btn);
    map.Load_Level_F(c.btn);
    // Read before the next frame, because a started level replaces the scene and the map this
    // reference points to goes with it.
    EXPECT_EQ(map.level_no, c.starts ? c.btn : 0);
    e.frame(kFrame);
    if (!c.starts) {
        EXPECT_EQ(scene(), "Level_Selection");
        EXPECT_EQ(Level_Selection::temp_level_No, 0);
        return;
    }
    EXPECT_EQ(scene(), level_name(c.btn));
    EXPECT_EQ(Level_Selection::temp_level_No, c.btn);
    // The chosen level is kept twice, counted from 1 in temp_level_No and from 0 in
    // temp_level_value, and the two must stay in step. Button 4 gives 4 and 3.
    EXPECT_EQ(level_selection::temp_level_value, c.btn - 1);
    EXPECT_EQ(gm._G_Level_Scene, 1);
    EXPECT_EQ(gm.Level_Text, 1);
    EXPECT_EQ(kept_kitchen_objects(), 0);
    EXPECT_EQ(levels::last_map(), "Level_Selection");
}

INSTANTIATE_TEST_SUITE_P(Buttons, SecondMapLoad,
                         ::testing::Values(LoadCase{1, 0, true}, LoadCase{4, 3, true},
                                           LoadCase{5, 3, false}, LoadCase{20, 19, true},
                                           LoadCase{0, 19, false}, LoadCase{21, 19, false}));

struct NextCase {
    // The level just played. With 0, no level recorded, Next still leads to level 2, as it does
    // after level 1.
    int temp_level_No;
    int Lock_Level;
    std::string scene;  // where Next leads
    // In these rows the saved value never drops and never passes 19: 3 becomes 4 after level 3, 10
    // stays 10 when level 5 is replayed, and 19 stays 19 after the last level.
    int lock_after;
};

struct NextLevel : Levels, ::testing::WithParamInterface<NextCase> {};

// The level's scene serves Next after the map that started it is gone.
TEST_P(NextLevel, GoesOnToTheNextLevelAndOpensIt) {
    const NextCase& c = GetParam();
    set(keys::Lock_Level, c.Lock_Level);
    open("Level_Selection");
    // Loading the level's scene destroys the map, and the Level_Selection on Level_Buttons takes
    // its place as the registered one.
    e.load_scene("Level_Scene");
    run(0.05);
    leave_kitchen_objects();
    ASSERT_TRUE(Level_Selection::inst);  // the level's own, the map's having gone
    Level_Selection::temp_level_No = c.temp_level_No;
    // The script's method is called by name, so renaming _Next_Btn_Cmp breaks this without a
    // compile error.
    e.find("Level_Buttons")->send_message("_Next_Btn_Cmp");
    e.frame(kFrame);
    EXPECT_EQ(scene(), c.scene);
    EXPECT_EQ(pref(keys::Lock_Level), c.lock_after);
    EXPECT_EQ(kept_kitchen_objects(), 0);
    // After level 20 Next goes home, so there is no new level number to compare.
    if (c.scene != "0_0_Main_Scene") {
        int number = std::stoi(c.scene.substr(1));
        EXPECT_EQ(Level_Selection::temp_level_No, number);
        EXPECT_EQ(level_selection::temp_level_value, number - 1);
        EXPECT_EQ(gm.Level_Text, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, NextLevel,
                         ::testing::Values(NextCase{3, 3, "L4", 4}, NextCase{1, 0, "L2", 1},
                                           NextCase{5, 10, "L6", 10}, NextCase{19, 18, "L20", 19},
                                           NextCase{20, 19, "0_0_Main_Scene", 19},
                                           NextCase{0, 0, "L2", 1}));

struct BackCase {
    int temp_level_No;
    int Lock_Level;
    // The larger of the two values above, held at 19: level 5 over a saved 3 gives 5, level 2 over
    // 7 keeps 7, and 26 over 3 gives 19.
    int lock_after;
};

struct BackToMap : Levels, ::testing::WithParamInterface<BackCase> {};

TEST_P(BackToMap, OpensTheLevelAfterTheOneJustPlayedAndNeverLowersIt) {
    const BackCase& c = GetParam();
    set(keys::Lock_Level, c.Lock_Level);
    // The level's scene is started with no map before it, so going back cannot depend on a map
    // object that is still around.
    open("Level_Scene");
    leave_kitchen_objects();
    Level_Selection::temp_level_No = c.temp_level_No;
    e.find("Level_Buttons")->send_message("Selection_Btn");
    e.frame(kFrame);
    run(0.05);
    EXPECT_EQ(scene(), "Level_Selection");
    EXPECT_EQ(pref(keys::Lock_Level), c.lock_after);
    EXPECT_EQ(kept_kitchen_objects(), 0);
    // A saved value of n opens level n + 1, so 5 is checked on button 6. The min keeps the number
    // on the map's last button.
    EXPECT_TRUE(open_button("Level_Number_" + std::to_string(std::min(c.lock_after + 1, 20))));
}

INSTANTIATE_TEST_SUITE_P(Levels, BackToMap,
                         ::testing::Values(BackCase{5, 3, 5}, BackCase{2, 7, 7},
                                           BackCase{20, 19, 19}, BackCase{26, 3, 19}));

// --- what a level's scene finds of the maps once they are gone ---

TEST_F(Levels, TheRegisteredMapsAreForgottenWithTheirScenes) {
    open("levelSelection");
    EXPECT_TRUE(level_selection::ins);
    // While the first map is loaded, level_scene() answers from that map's list. Once the map is
    // gone it must fall back to the default kitchen scene and not keep reading the old list.
    level_selection::ins->Level_To_Load[4] = "L5";
    EXPECT_EQ(level_selection::level_scene(4), "L5");
    e.load_scene("Level_Selection");
    run(0.05);
    EXPECT_FALSE(level_selection::ins);
    EXPECT_EQ(level_selection::level_scene(4), "6_Burger_Topping");
    EXPECT_TRUE(Level_Selection::inst);
    e.load_scene("0_0_Main_Scene");
    run(0.05);
    EXPECT_FALSE(Level_Selection::inst);
}

// --- the level banner ---

struct BannerCase {
    // 1 inside a level. With 0 the banner leaves its text, its scale and Level_Text alone.
    int level_scene;
    // Counted from 0, so 7 shows "Level_No_8". 20 is past the last level and leaves the text
    // untouched, though the banner still animates.
    int temp_level_value;
    // 1 asks for the animation, which sets it back to 0 so that it plays once per level entered.
    // With 0 the text is still written but does not move.
    int level_text;
    std::string text;  // the banner's text ("" untouched)
    bool animates;
};

struct Banner : Levels, ::testing::WithParamInterface<BannerCase> {};

TEST_P(Banner, ShowsTheLevelNumberOncePerLevelEntered) {
    const BannerCase& c = GetParam();
    gm._G_Level_Scene = c.level_scene;
    gm.Level_Text = c.level_text;
    level_selection::temp_level_value = c.temp_level_value;
    // Filled in by the scene's builder, which runs inside e.start() below, so it must not be read
    // before that call.
    Text* text = nullptr;
    e.register_scene("Banner", [&](Scene& s) {
        GameObject& o = s.create("Level_No_Text");
        text = &o.add_component<Text>();
        s.create("Banner").add_component<Level_Text_Show>().Level_No_Text = text;
    });
    // Uses start() and not open(), because open() runs frames and the animation would have left
    // its starting scale of 0 before it could be checked.
    e.start("Banner");
    EXPECT_EQ(text->text, c.text);
    if (!c.text.empty()) {
        EXPECT_EQ(gm.level_no, c.temp_level_value + 1);
    }
    auto scale = [&] { return text->game_object().transform().local_scale().x; };
    if (!c.animates) {
        EXPECT_EQ(gm.Level_Text, c.level_text);
        run(3);
        EXPECT_FLOAT_EQ(scale(), 1);
        return;
    }
    EXPECT_EQ(gm.Level_Text, 0);
    EXPECT_FLOAT_EQ(scale(), 0);
    // The small extra times carry the run just past the growing phase, into the stretch where the
    // banner holds its full scale of 2.
    run(0.01 + Level_Text_Show::kGrowSeconds + 0.05);
    EXPECT_NEAR(scale(), 2, 1e-3);
    run(Level_Text_Show::kShownSeconds);
    EXPECT_NEAR(scale(), 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Levels, Banner,
                         ::testing::Values(BannerCase{1, 0, 1, "Level_No_1", true},
                                           BannerCase{1, 7, 1, "Level_No_8", true},
                                           BannerCase{1, 19, 0, "Level_No_20", false},
                                           BannerCase{1, 20, 1, "", true},
                                           BannerCase{0, 3, 1, "", false}));

// --- paying and leaving, as every level screen does them ---

TEST_F(Levels, PayingNeverTakesTheBalanceBelowNothing) {
    open("0_0_Main_Scene");  // no wallet here: the saved balance is paid from directly
    set(keys::TotalCoin, 120);
    EXPECT_FALSE(levels::pay(121));
    // A negative amount must be refused, because subtracting it would add coins.
    EXPECT_FALSE(levels::pay(-50));
    EXPECT_EQ(pref(keys::TotalCoin), 120);
    EXPECT_TRUE(levels::pay(120));
    EXPECT_EQ(pref(keys::TotalCoin), 0);
    // A price of 0 can be paid even from an empty balance.
    EXPECT_TRUE(levels::pay(0));
    EXPECT_EQ(pref(keys::TotalCoin), 0);
}

TEST_F(Levels, PricesAndScenesExistForEveryLevelAndNoOther) {
    // Runs from -1 to kLevelCount inclusive, so the first index outside each end is checked along
    // with the real ones.
    for (int i = -1; i <= levels::kLevelCount; ++i) {
        bool level = i >= 0 && i < levels::kLevelCount;
        EXPECT_EQ(levels::price(i).has_value(), level) << i;
        if (level) {
            EXPECT_EQ(*levels::price(i), kPrices[static_cast<std::size_t>(i)]);
        }
    }
    EXPECT_EQ(levels::clamp_level(-3), 0);
    EXPECT_EQ(levels::clamp_level(20), levels::kLastLevel);
}

// --- the topping table's twenty presets ---

// The presets as the kitchen's level sheet groups them: which levels share a bun, which
// leave out the meat and which offer no capsicum; outside the twenty, the free kitchen.
TEST(ToppingPresets, EveryLevelHasItsSetUpAndOnlyLevelsDo) {
    // Each pair is a bun and the levels that start with it. Levels 6, 18 and 20 are real levels
    // without a preset bun, so an empty answer does not by itself mean that a number is outside
    // the twenty.
    const std::vector<std::pair<std::optional<int>, std::vector<int>>> buns = {
        {0, {1, 10, 13}}, {1, {2, 8, 14}}, {2, {3, 7, 11, 17, 19}},
        {3, {4, 12, 15}}, {4, {5, 9, 16}}, {std::nullopt, {6, 18, 20}}};
    int covered = 0;
    for (const auto& [bun, group] : buns)
        for (int level : group) {
            EXPECT_EQ(topping_levels::preset_bun(level), bun) << level;
            ++covered;
        }
    // The groups hold 3 + 3 + 5 + 3 + 3 + 3 = 20 levels, so a level added to the table but not
    // listed here is noticed.
    EXPECT_EQ(covered, topping_levels::kLevels);
    using topping_levels::Grid;
    for (int level = 1; level <= topping_levels::kLevels; ++level) {
        SCOPED_TRACE(level);
        bool first_two = level <= 2;
        EXPECT_EQ(topping_levels::without_meat(level), first_two);
        // A negative variant means the grid is not offered. Levels 1 and 2 are the only ones
        // without capsicum, and also the only ones without meat.
        EXPECT_EQ(topping_levels::variant(Grid::capsicum, level) < 0, first_two);
        // Cheese and ketchup always open the same variant.
        EXPECT_EQ(topping_levels::variant(Grid::cheese, level),
                  topping_levels::variant(Grid::ketchup, level));
        for (Grid g : {Grid::vegetable, Grid::cheese, Grid::ketchup, Grid::capsicum})
            EXPECT_LE(topping_levels::variant(g, level), 4);
    }
    // 0 and 21 sit right next to the valid range. For all four numbers the answers are those of
    // the free kitchen: no preset bun, meat on offer and variant 0 in each grid.
    for (int outside : {0, -1, 21, 40}) {
        EXPECT_EQ(topping_levels::preset_bun(outside), std::nullopt);
        EXPECT_FALSE(topping_levels::without_meat(outside));
        for (Grid g : {Grid::vegetable, Grid::cheese, Grid::ketchup, Grid::capsicum})
            EXPECT_EQ(topping_levels::variant(g, outside), 0);
    }
}

}  // namespace
