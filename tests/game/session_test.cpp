// The session and the statics of the game's classes: what a new engine starts with, what
// goes with the engine, and the one way tests start the statics fresh.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_entry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/pref_store.h"
#include "engine/ui/toolkit_button.h"
#include "game/economy/Coin_Update.h"
#include "game/economy/coin_events.h"
#include "game/kitchen/levels/Level_Selection.h"
#include "game/kitchen/meat/Bottle_Coll.h"
#include "game/kitchen/meat/Meat_Collider.h"
#include "game/kitchen/patty/Oil_Bottle_Coll.h"
#include "game/kitchen/patty/Plate_Petty_Coll.h"
#include "game/kitchen/patty/Ready_Dough_Plate_Coll.h"
#include "game/shell/menus/MianScene_script.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/fresh_start.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/start/LoadingScene.h"

namespace {

using game::GameManager1;
namespace fs = std::filesystem;

// A toolkit button on its own object, sending nothing: only the hook sees the press.
engine::ToolkitButton& toolkit_button(engine::Engine& e, const char* name) {
    engine::GameObject& o = e.create_object(name);
    auto& b = o.add_component<engine::ToolkitButton>();
    // The button is its own target, so a press_message given later is looked for on the same
    // object that the session should end up holding.
    b.target = &o;
    return b;
}

// Comparing addresses shows that two calls give one object, not two equal copies. The three scene
// flags are raised to 1 first, so a flag that clear_round_flags missed would leave the sum at 1 or
// more. A name that field does not know gives an empty result rather than a zero, which the next
// test relies on to notice a misspelt name.
TEST(GameManager1Test, OneLazyInstanceWithItsStartValues) {
    engine::Engine e;
    GameManager1& gm = GameManager1::Instance();
    EXPECT_EQ(&gm, &GameManager1::Instance());
    EXPECT_EQ(gm.level_no, 1);
    EXPECT_EQ(gm._G_Machine, 0);
    EXPECT_EQ(gm.is_old_position, (engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(gm.Tk_2d_Obj);
    gm._G_Burger_Scene = gm._G_Fries_Scene = gm._G_Juice_Scene = 1;
    gm.clear_round_flags();
    EXPECT_EQ(gm._G_Burger_Scene + gm._G_Fries_Scene + gm._G_Juice_Scene, 0);
    EXPECT_EQ(engine::to_number(*gm.field("level_no")), 1);
    EXPECT_FALSE(gm.field("nope"));
}

// Everything a round can leave in the session is back at its start value in the next
// engine; while two engines are alive, the session is the newer one's.
TEST(GameManager1Test, EachEngineHasItsOwnSessionFromTheStartValues) {
    // The expected value is a double because the fields are read by name and turned into numbers
    // with to_number, so whole counts and the position's parts compare the same way.
    struct Start {
        const char* field;
        double value;
    };
    // level_no is the odd one out with a start of 1. The position is listed as three dotted names,
    // since a vector has no single number to compare; the object handle is checked apart for the
    // same reason.
    const Start starts[] = {
        {"_G_Machine", 0},        {"_G_Eat", 0},
        {"_Generate", 0},         {"_G_Burger_Scene", 0},
        {"_G_Fries_Scene", 0},    {"_G_Juice_Scene", 0},
        {"_TotalEarnCoin", 0},    {"_G_Order_Mode", 0},
        {"_G_Level_Scene", 0},    {"level_no", 1},
        {"Level_Text", 0},        {"is_old_position.x", 0},
        {"is_old_position.y", 0}, {"is_old_position.z", 0},
    };
    // Instance() is asked again on each call, so the same check reads whichever engine's session
    // is current at that moment. A failed ASSERT leaves just this lambda, not the whole test.
    auto expect_start_values = [&] {
        const GameManager1& gm = GameManager1::Instance();
        for (const Start& s : starts) {
            std::optional<engine::Value> v = gm.field(s.field);
            ASSERT_TRUE(v) << s.field;
            EXPECT_EQ(engine::to_number(*v), s.value) << s.field;
        }
        EXPECT_FALSE(gm.Tk_2d_Obj);
    };
    {
        engine::Engine first;
        GameManager1& gm = GameManager1::Instance();
        // Each value written here differs from its start value, so a field carried over into
        // another engine would show up in the checks below.
        gm._G_Machine = 2;
        gm._G_Eat = gm._Generate = gm._G_Burger_Scene = gm._G_Fries_Scene = gm._G_Juice_Scene = 1;
        gm._TotalEarnCoin = 40;
        gm._G_Order_Mode = gm._G_Level_Scene = gm.Level_Text = 1;
        gm.level_no = 6;
        gm.is_old_position = {1, 2, 3};
        // The object belongs to the first engine. Both the inner engine's session and the later
        // one must hold an empty handle instead of this one.
        gm.Tk_2d_Obj = &first.create_object("Btn_Cheese");
        {
            engine::Engine inner;
            SCOPED_TRACE("an engine made while another runs");
            expect_start_values();
            GameManager1::Instance().level_no = 9;
        }
        // With the inner engine gone, the first one is current again. Its session is the same
        // object as before, and the 9 written to the inner session has not reached it: level_no is
        // still 6.
        EXPECT_EQ(&GameManager1::Instance(), &gm);
        EXPECT_EQ(gm.level_no, 6);
        EXPECT_EQ(engine::to_string(*gm.field("Tk_2d_Obj")), "Btn_Cheese");
    }
    engine::Engine second;
    SCOPED_TRACE("the engine after");
    expect_start_values();
}

TEST(GameManager1Test, WithNoEngineAStandInAnswersAndTheNextEngineStartsClean) {
    ASSERT_FALSE(engine::Engine::has_current());
    GameManager1* stand_in = nullptr;
    {
        engine::log::Capture cap;
        stand_in = &GameManager1::Instance();
        EXPECT_TRUE(cap.contains("no engine running"));
    }
    stand_in->level_no = 8;
    stand_in->_G_Machine = 2;
    engine::Engine e;
    EXPECT_NE(&GameManager1::Instance(), stand_in);
    EXPECT_EQ(GameManager1::Instance().level_no, 1);
    EXPECT_EQ(GameManager1::Instance()._G_Machine, 0);
}

// The slot must hold the button's game object, not the button component. As the message finds no
// receiver, filling the slot cannot depend on the message being delivered.
TEST(GameManager1Test, ToolkitButtonStoresItselfBeforeItsMessage) {
    engine::Engine e;
    game::register_game(e);
    e.register_scene("Pad", [](engine::Scene&) {});
    e.start("Pad");
    engine::ToolkitButton& tb = toolkit_button(e, "Topping_Btn");
    tb.press_message = "Nope";  // no receiver: a warning line, and the slot is still filled
    tb.on_mouse_down();
    EXPECT_EQ(GameManager1::Instance().Tk_2d_Obj.get(), &tb.game_object());
}

// The game installs its hook on its engine; an engine made after it has none until the game
// registers with it too.
TEST(GameManager1Test, TheToolkitHookGoesWithItsEngine) {
    {
        engine::Engine first;
        game::register_game(first);
        toolkit_button(first, "Btn_First").press();
        ASSERT_TRUE(GameManager1::Instance().Tk_2d_Obj);
    }
    // Nothing has been registered with this engine yet, so its first press leaves the slot empty.
    // After register_game the same kind of press fills it.
    engine::Engine second;
    toolkit_button(second, "Btn_Second").press();
    EXPECT_FALSE(GameManager1::Instance().Tk_2d_Obj);
    game::register_game(second);
    engine::ToolkitButton& again = toolkit_button(second, "Btn_Again");
    again.press();
    EXPECT_EQ(GameManager1::Instance().Tk_2d_Obj.get(), &again.game_object());
}

// Statics keep what the run left in them across engines, as they do across scenes in the
// game, until a test starts them fresh.
TEST(FreshStartTest, PutsEveryStaticBackToItsStartValue) {
    // Holding pointers lets one table be used to dirty, compare and reset the counters, with the
    // name at hand for a failure message.
    struct Counter {
        const char* name;
        int* value;
    };
    const Counter counters[] = {
        {"Plate_Petty_Coll::count", &game::Plate_Petty_Coll::count},
        {"Oil_Bottle_Coll::count", &game::Oil_Bottle_Coll::count},
        {"Ready_Dough_Plate_Coll::count", &game::Ready_Dough_Plate_Coll::count},
        {"Bottle_Coll::count", &game::Bottle_Coll::count},
        {"Meat_Collider::meat_count", &game::Meat_Collider::meat_count},
        {"Level_Selection::temp_level_No", &game::Level_Selection::temp_level_No},
        {"level_selection::temp_level_value", &game::level_selection::temp_level_value},
        {"LoadingScene::SceneNumber", &game::LoadingScene::SceneNumber},
        {"Coin_Update::this_game_coins", &game::Coin_Update::this_game_coins},
    };
    // Tests share one process, so an earlier one may have left values behind. Resetting first
    // makes the copied price list the real start value, and at(1) throws if the list is too short
    // to have that entry.
    game::start_statics_fresh();
    const std::vector<int> prices = game::MianScene_script::level_amount_val;
    ASSERT_EQ(prices.at(1), 100);
    {
        engine::Engine run;
        for (const Counter& c : counters)
            *c.value = 3;
        // The whole list is replaced by two fives, so entry 1 is no longer 100 and the later
        // comparison cannot pass without a real reset.
        game::MianScene_script::level_amount_val.assign(2, 5);
        game::coins::set_generate_handler([](engine::Vec3) {});
    }
    engine::Engine next;
    for (const Counter& c : counters)
        EXPECT_EQ(*c.value, 3) << c.name << ": a new engine leaves the statics alone";

    game::start_statics_fresh();
    for (const Counter& c : counters)
        EXPECT_EQ(*c.value, 0) << c.name;
    EXPECT_EQ(game::MianScene_script::level_amount_val, prices);
    EXPECT_FALSE(game::coins::has_handler());
}

// Every static data member a game header declares, as "Class::name"; instance handles
// (engine::Ref) are left out, as they need no reset.
std::vector<std::string> statics_declared_in_game_headers() {
    // Matches a class or struct heading with no semicolon on its line, which leaves out forward
    // declarations. From "class Foo : public Bar {" it takes Foo.
    const std::regex type_line(R"(^\s*(?:class|struct)\s+(\w+)[^;]*$)");
    // Takes the type as group 1 and the name as group 2 of a static inline member that is not
    // const or constexpr. "static inline int count = 0;" gives "int" and "count". The type is
    // needed so that handles can be left out afterwards.
    const std::regex static_line(
        R"(^\s*static\s+inline\s+(?!constexpr\b|const\b)(.+?)\s+(\w+)\s*(?:=|\{|;))");
    std::vector<std::string> found;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(SNACK_SOURCE_DIR) / "game")) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::string line, type;
        std::smatch m;
        while (std::getline(in, line)) {
            // A plain text search is cheaper than two regular expressions. It loses nothing, as a
            // line that matches either pattern contains one of these words.
            const bool may_matter = line.find("class") != std::string::npos ||
                                    line.find("struct") != std::string::npos ||
                                    line.find("static") != std::string::npos;
            if (!may_matter) continue;
            // Lines are read singly and in order, so a static is credited to the latest heading
            // above it. A heading line is not tested as a static as well.
            if (std::regex_search(line, m, type_line))
                type = m[1].str();
            else if (std::regex_search(line, m, static_line) &&
                     m[1].str().find("Ref<") == std::string::npos)
                found.push_back(type + "::" + m[2].str());
        }
    }
    return found;
}

// This compares source text, not running code: for each static found, fresh_start.cpp must contain
// the exact words start_value(Class::name). A new static in a game header therefore fails here
// until it is added there. If the file could not be read, the text would be empty and the names
// would be reported, so the test does not pass quietly.
TEST(FreshStartTest, EveryStaticOfAGameClassIsOnTheList) {
    std::ifstream in(fs::path(SNACK_SOURCE_DIR) / "game/shell/session/fresh_start.cpp");
    std::stringstream list;
    list << in.rdbuf();
    const std::vector<std::string> statics = statics_declared_in_game_headers();
    // The scan itself sees the statics it is meant to find.
    EXPECT_NE(std::find(statics.begin(), statics.end(), "Plate_Petty_Coll::count"), statics.end());
    for (const std::string& s : statics)
        EXPECT_NE(list.str().find("start_value(" + s + ")"), std::string::npos)
            << s << " is not put back by start_statics_fresh()";
}

TEST(SavedKeysTest, BuiltKeysAndAFreshInstall) {
    EXPECT_EQ(game::keys::car(0), "car0");
    EXPECT_EQ(game::keys::car(9), "car9");
    EXPECT_EQ(game::keys::total_video("Lock_Injection"), "Lock_InjectiontotalVideo");
    // A store of its own keeps values saved by other tests out of the reading, so the zeros are
    // what an unset key gives.
    engine::MemoryPrefStore fresh;
    for (const char* k :
         {game::keys::Music, game::keys::ClickSound, game::keys::Lock_Level, game::keys::envir})
        EXPECT_EQ(fresh.get_int(k), 0) << k;
}

}  // namespace
