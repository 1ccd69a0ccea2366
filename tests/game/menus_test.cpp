/*
 * Drives the menu scripts through a running engine, frame by frame, and checks what a button press
 * leaves behind: the active scene, the round flags in GameManager1, saved preferences, coins asked
 * for and calls logged by the fake services. The shared fixture registers empty scenes, so a test
 * creates the objects its script looks for and wires the script's fields before pressing. Presses
 * go straight to the method or through call_method by name, and time passes only when the test
 * runs frames. Kept objects, preferences and GameManager1 outlive a scene load, so tests that loop
 * over cases set them again for each case.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/input/input.h"
#include "engine/physics/physics3d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/fake_services.h"
#include "engine/services/services.h"
#include "game/economy/coin_events.h"
#include "game/kitchen/levels/Level_Selection.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/shell/menus/Exit_Panel.h"
#include "game/shell/menus/Home_Btn.h"
#include "game/shell/menus/Main.h"
#include "game/shell/menus/Main_Selection.h"
#include "game/shell/menus/Meal_On_Tray.h"
#include "game/shell/menus/Next_Btn.h"
#include "game/shell/menus/Next_Btn_DontDestroy_Burger.h"
#include "game/shell/menus/Pause.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/fresh_start.h"
#include "game/shell/session/saved_keys.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::GameManager1;
namespace keys = game::keys;

// The fixed step given to each frame. Delays in the scripts therefore end on the same frame in
// every run, whatever the machine's speed.
constexpr double kFrame = 1.0 / 60.0;

// Made-up link settings for the fake services. The main menu test looks for these same two strings
// in the log, so a change here must be made there too.
engine::Settings addresses() {
    engine::Settings s;
    s.set("store_page", "https://store.example/snack");
    s.set("more_games", "https://dev.example/games");
    return s;
}

// A running engine in an empty scene "Here"; every scene the menus lead to exists (empty),
// coins asked for are counted, and the device services are fakes. The engine brings a fresh
// session; the statics start fresh too.
struct MenusTest : ::testing::Test {
    engine::Engine e;
    // Members are built in declaration order, so the engine already exists when the fakes are
    // installed. Tests read what the scripts asked of the device from fakes.log.
    engine::FakeServices& fakes = engine::Services::install_fakes(addresses());
    // One entry per coin asked for, in order, holding the point it flies from.
    std::vector<Vec3> coins;

    MenusTest() {
        game::start_statics_fresh();
        // A scene that a tested button leads to must be in this list. The builders are empty, so
        // an object found after a load was either kept across it or created by the test
        // afterwards.
        for (const char* name :
             {"Here", "0_0_Main_Scene", "Main_Selection", "Final_Scene", "Weapons 2D",
              "1_Machine_Selection", "1_Fries_Making", "Coke_Making_1", "Level_Selection",
              "6_Burger_Topping", "Main_Page", "Mini_Games"})
            e.register_scene(name, [](engine::Scene&) {});
        e.start("Here");
        game::coins::set_generate_handler([this](Vec3 from) { coins.push_back(from); });
    }
    // The handler points at this fixture.
    ~MenusTest() override { game::coins::set_generate_handler({}); }

    // Rounds to the nearest whole frame: 0.2 s is 12.5 before the cast, so 12 frames, and 0.05 s
    // is 3.5, so 3. Passing kFrame gives 1.5 and runs exactly one frame; less than half a frame
    // runs none.
    void seconds(double s) {
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i)
            e.frame(kFrame);
    }
    std::string scene() { return e.active_scene().name(); }
    GameObject& object(const std::string& name) { return e.create_object(name); }
    // Puts the component on a new object each time, so two calls with the default name make two
    // objects. Pass a name when the test looks the object up later.
    template <class T>
    T& script(const std::string& name = "Script") {
        return object(name).add_component<T>();
    }
};

// ---------------------------------------------------------------- food round routing

struct RouteCase {
    game::Dish dish;
    int burger, fries, drink;  // round flags before the dish's button is pressed
    // Scene expected to be active once the press has run its course.
    const char* next;
};

// GoogleTest finds this overload by argument type and uses it to describe a failing case, for
// example "burger done, flags before 011 -> Final_Scene". The names are indexed by the enum's
// value, so their order has to follow game::Dish.
void PrintTo(const RouteCase& c, std::ostream* os) {
    const char* dish[] = {"burger", "fries", "drink"};
    *os << dish[static_cast<int>(c.dish)] << " done, flags before " << c.burger << c.fries
        << c.drink << " -> " << c.next;
}

// Each route case runs in a fixture of its own, so flags, coins and kept objects don't carry over
// from the case before.
class FoodRoundRouting : public MenusTest, public ::testing::WithParamInterface<RouteCase> {};

// The dish's own flag before the press never matters: the button sets it first.
const RouteCase kRoutes[] = {
    {game::Dish::burger, 0, 0, 0, "1_Fries_Making"},
    {game::Dish::burger, 0, 0, 1, "1_Fries_Making"},  // drink first, then burger: fries next
    {game::Dish::burger, 0, 1, 0, "Coke_Making_1"},
    {game::Dish::burger, 0, 1, 1, "Final_Scene"},
    {game::Dish::burger, 1, 0, 0, "1_Fries_Making"},
    {game::Dish::burger, 1, 0, 1, "1_Fries_Making"},
    {game::Dish::burger, 1, 1, 0, "Coke_Making_1"},
    {game::Dish::burger, 1, 1, 1, "Final_Scene"},
    {game::Dish::fries, 0, 0, 0, "1_Machine_Selection"},
    {game::Dish::fries, 0, 0, 1, "1_Machine_Selection"},
    {game::Dish::fries, 0, 1, 0, "1_Machine_Selection"},
    {game::Dish::fries, 0, 1, 1, "1_Machine_Selection"},
    {game::Dish::fries, 1, 0, 0, "Coke_Making_1"},
    {game::Dish::fries, 1, 0, 1, "Final_Scene"},
    {game::Dish::fries, 1, 1, 0, "Coke_Making_1"},
    {game::Dish::fries, 1, 1, 1, "Final_Scene"},
    {game::Dish::drink, 0, 0, 0, "1_Machine_Selection"},
    {game::Dish::drink, 0, 0, 1, "1_Machine_Selection"},
    {game::Dish::drink, 0, 1, 0, "1_Machine_Selection"},
    {game::Dish::drink, 0, 1, 1, "1_Machine_Selection"},
    {game::Dish::drink, 1, 0, 0, "1_Machine_Selection"},
    {game::Dish::drink, 1, 0, 1, "1_Machine_Selection"},
    {game::Dish::drink, 1, 1, 0, "Final_Scene"},
    {game::Dish::drink, 1, 1, 1, "Final_Scene"},
};

// In the table, burger and fries lead to the first dish still open in the order burger, fries,
// drink, and to Final_Scene when none is. The drink differs: unless burger and fries are both done
// it leads to 1_Machine_Selection, even when only the fries are open.
TEST_P(FoodRoundRouting, FinishingADishKeepsItAndPicksTheNextScene) {
    const RouteCase& c = GetParam();
    GameManager1& gm = GameManager1::Instance();
    gm._G_Burger_Scene = c.burger;
    gm._G_Fries_Scene = c.fries;
    gm._G_Juice_Scene = c.drink;
    // A start value below full, so that the 0.05 added at the end of a round shows up as 0.35.
    e.prefs().set_float(keys::SpriteFillAmount, 0.3f);

    GameObject& dish = object("Dish");
    // Three different sizes, so the checks below can tell which axes a press changed. The burger
    // press replaces all three; the other two presses leave this box alone, as it has no Fries
    // tag.
    dish.add_component<engine::BoxCollider>().size = {1, 2, 3};
    // An ordinary object that nobody keeps. Its absence at the end proves that the old scene was
    // really torn down.
    object("Stays_Behind");
    auto& btn = script<game::Next_Btn_DontDestroy_Burger>("Next");
    // Away from the origin, so the coin check can tell the button's own position from a default
    // one.
    btn.transform().set_position({4, -2, 0});
    btn.Dont_Destroy_Obj = &dish;
    const char* op = c.dish == game::Dish::burger  ? "Next_Btn_Dont_Destroy_Burger"
                     : c.dish == game::Dish::fries ? "Next_Btn_Dont_Destroy_Fries"
                                                   : "Next_Btn_Dont_Destroy_Juice";
    // Stops here if the call reports failure; otherwise a misspelt method name would surface later
    // as a wrong scene.
    ASSERT_TRUE(engine::call_method(btn, op));
    // Fries and drink get two seconds in all: after the first, all 20 coins have been asked for
    // but the old scene is still active. The burger press gives no coins and has to be through
    // within the single second below.
    if (c.dish != game::Dish::burger) {
        // The coins fly in first; the scene changes 1.2 s after the last of them.
        seconds(1.0);
        EXPECT_EQ(scene(), "Here");
        EXPECT_EQ(coins.size(), 20u);
    }
    seconds(1.0);

    EXPECT_EQ(scene(), c.next);
    EXPECT_EQ(gm._G_Burger_Scene, c.dish == game::Dish::burger ? 1 : c.burger);
    EXPECT_EQ(gm._G_Fries_Scene, c.dish == game::Dish::fries ? 1 : c.fries);
    EXPECT_EQ(gm._G_Juice_Scene, c.dish == game::Dish::drink ? 1 : c.drink);
    // The bar grows only on the press that completes the round, not once per dish.
    bool round_done = std::string(c.next) == "Final_Scene";
    EXPECT_FLOAT_EQ(e.prefs().get_float(keys::SpriteFillAmount), round_done ? 0.35f : 0.3f);

    // The dish travels with the player, out of view; nothing else of the old scene does.
    GameObject* kept = e.find("Dish");
    // Ends the test on a lost dish, since the lines below dereference the pointer.
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->transform().local_position(), (Vec3{0, 15, 0}));
    EXPECT_EQ(e.find("Next"), nullptr);
    if (c.dish == game::Dish::burger) {
        EXPECT_EQ(kept->get_component<engine::BoxCollider>()->size, (Vec3{6, 5.7f, 10}));
        EXPECT_TRUE(coins.empty());
    } else {
        // The count must hold before front() is called, which is undefined on an empty vector.
        ASSERT_EQ(coins.size(), 20u);
        EXPECT_EQ(coins.front(), (Vec3{4, -2, 0}));
        EXPECT_EQ(kept->get_component<engine::BoxCollider>()->size, (Vec3{1, 2, 3}));
    }
    EXPECT_EQ(e.find("Stays_Behind"), nullptr);
}

// Three dishes times eight flag combinations give the 24 rows of the table.
INSTANTIATE_TEST_SUITE_P(EveryFlagCombination, FoodRoundRouting, ::testing::ValuesIn(kRoutes));

// Boxes are found by tag here, not through the button's dish field, which stays unset. A tagged
// object without a collider has to be passed over.
TEST_F(MenusTest, FinishingFriesDeepensEveryFriesBoxAndAMissingDishIsNoCrash) {
    std::vector<GameObject*> fries;
    for (const char* n : {"Fries_A", "Fries_B"}) {
        GameObject& f = object(n);
        f.set_tag("Fries");
        f.add_component<engine::BoxCollider>().size = {1, 2, 3};
        fries.push_back(&f);
    }
    object("Fries_Without_Box").set_tag("Fries");
    auto& btn = script<game::Next_Btn_DontDestroy_Burger>("Next");  // no dish wired
    btn.Next_Btn_Dont_Destroy_Fries();
    // The boxes are read while the old scene is still loaded; the pointers in fries would dangle
    // after the change. Only the depth grows, from 3 to 10, while width and height keep their
    // values.
    seconds(0.2);
    for (GameObject* f : fries)
        EXPECT_EQ(f->get_component<engine::BoxCollider>()->size, (Vec3{1, 2, 10}));
    // Long enough for the coins and the wait after them. The burger flag is still 0, so the fries
    // lead to the machine selection.
    seconds(2);
    EXPECT_EQ(scene(), "1_Machine_Selection");
    EXPECT_EQ(GameManager1::Instance()._G_Fries_Scene, 1);
}

// Unlike the three dish buttons, this one takes its target from Scene_Name, sets no round flag and
// lets the dish go with the old scene.
TEST_F(MenusTest, PlainNextLiftsTheDishAndLoadsItsSceneWithoutKeepingIt) {
    GameObject& dish = object("Dish");
    auto& btn = script<game::Next_Btn_DontDestroy_Burger>("Next");
    btn.Dont_Destroy_Obj = &dish;
    btn.Scene_Name = "Final_Scene";
    btn.Next_Btn_Dont_Destroy();
    seconds(0.05);
    // Three frames in, the scene has not changed yet, so the reference can still be read. Six more
    // frames bring the load, which destroys the dish.
    EXPECT_EQ(dish.transform().local_position(), (Vec3{0, 0, 0}));
    seconds(0.1);
    EXPECT_EQ(scene(), "Final_Scene");
    EXPECT_EQ(e.find("Dish"), nullptr);
    EXPECT_EQ(GameManager1::Instance()._G_Burger_Scene, 0);
}

// ---------------------------------------------------------------- the meal on the tray

TEST(MealOnTray, ADishFillsItsSpotStandingOnItsBottomAndCentredAcross) {
    using game::Meal_On_Tray;
    // A bun drawn about its bottom: 2 wide, 1 high; the spot 2 x 2 with its bottom at y 1.
    auto bun = Meal_On_Tray::fit({-1, 0, 2, 1}, {-1.5f, 1, 2, 2}, 1);
    // Rectangles are left, bottom, width, height. The width ratio is 2 / 2 = 1 and the height
    // ratio 2 / 1 = 2, and the smaller one decides. The bun's middle is at its origin, so x is the
    // spot's middle, -1.5 + 1 = -0.5.
    ASSERT_TRUE(bun);
    EXPECT_FLOAT_EQ(bun->scale, 1);
    EXPECT_FLOAT_EQ(bun->at.x, -0.5f);
    EXPECT_FLOAT_EQ(bun->at.y, 1);
    // A tall box drawn about its middle is shrunk to the spot's height and lifted onto it.
    auto box = Meal_On_Tray::fit({-0.5f, -1, 1, 2}, {0, 0, 1, 1}, 0.8f);
    // The height ratio 1 / 2 is the smaller and the last argument takes 0.8 of it, giving 0.4. The
    // box reaches 1 below its origin, so the origin has to stand 0.4 * 1 above the spot's bottom.
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->scale, 0.4f);
    EXPECT_FLOAT_EQ(box->at.x, 0.5f);
    EXPECT_FLOAT_EQ(box->at.y, 0.4f);
    // A drawing with no width has no ratio to scale by, so the result is empty and callers must
    // test it before use.
    EXPECT_FALSE(Meal_On_Tray::fit({0, 0, 0, 1}, {0, 0, 1, 1}, 1));
}

TEST_F(MenusTest, TheKeptFriesAreFittedOntoTheirStockSpotWhileTheTrayIsStillFolded) {
    engine::Sprites::define("meal_spot_test", {200, 200});    // 2 x 2 units, centred
    engine::Sprites::define("meal_stick_test", {50, 100});    // 0.5 x 1
    engine::Sprites::define("meal_hidden_test", {900, 900});  // would spoil the measure
    GameObject& tray = object("Tray");
    tray.transform().set_position({0, -3, 0});
    // With the tray at scale zero, sizes measured in world space would collapse to nothing. The
    // fit has to be worked out in the tray's own units.
    tray.transform().set_local_scale({0, 0, 1});  // the pop-up starts from nothing
    GameObject& stock = object("Meal_Fries");
    stock.transform().set_parent(&tray.transform(), false);
    // The spot is 2 high and centred at 1.5, which puts its bottom at 0.5, the height the dish
    // must stand on.
    stock.transform().set_local_position({-2, 1.5f, 0});
    stock.add_component<engine::SpriteRenderer>("meal_spot_test");
    // The kept box, lifted out of view, drawn off its root's centre, with a hidden part.
    GameObject& box = object("Fries_Box");
    box.transform().set_position({0, 15, 0});
    // The old scale must not leak into the result: the expected scale is 2 in the tray's units,
    // neither halved nor doubled by this 0.5.
    box.transform().set_local_scale({0.5f, 0.5f, 1});
    GameObject& stick = object("Box_Fry");
    stick.transform().set_parent(&box.transform(), false);
    stick.transform().set_local_position({0.6f, 1, 0});
    stick.add_component<engine::SpriteRenderer>("meal_stick_test");
    GameObject& hidden = object("Box_Steam");
    hidden.transform().set_parent(&box.transform(), false);
    hidden.add_component<engine::SpriteRenderer>("meal_hidden_test");
    hidden.set_active(false);

    auto& meal = tray.add_component<game::Meal_On_Tray>();
    // The fries' spot sits in the middle slot, and the empty slots on either side have to be
    // tolerated. The box itself is not handed over; the script has to find it.
    meal.Stock = {nullptr, &stock, nullptr};
    e.frame(kFrame);
    EXPECT_EQ(meal.served(), 1);
    EXPECT_FALSE(stock.active_self());
    EXPECT_EQ(box.transform().parent(), &tray.transform());
    // Drawn 0.5 x 1 in the box's own units, about (0.6, 1) with its bottom at 0.5: twice that
    // fills the 2-high spot, its bottom on the spot's (y 0.5), its middle over the spot's (-2).
    EXPECT_FLOAT_EQ(box.transform().local_scale().x, 2);
    // The width would allow a scale of 2 / 0.5 = 4, the height only 2 / 1 = 2. With scale 2 the
    // box's root lands at (-3.2, -0.5), which cancels the offset of the drawn part from that root.
    EXPECT_NEAR(box.transform().local_position().x, -2 - 2 * 0.6f, 1e-5);
    EXPECT_NEAR(box.transform().local_position().y, 0.5f - 2 * 0.5f, 1e-5);
}

// ---------------------------------------------------------------- home, retry, next

TEST_F(MenusTest, HomeFromARoundDropsItAndTheKeptKitchenObjects) {
    GameManager1& gm = GameManager1::Instance();
    gm._G_Machine = 2;
    // All six fields start above zero, so a reset that misses one leaves the sum below different
    // from 0.
    gm._G_Eat = gm._Generate = gm._G_Burger_Scene = gm._G_Fries_Scene = gm._G_Juice_Scene = 1;
    // All three survive scene loads, but only the first two belong to the kitchen. Sound_Keeper is
    // there to show that going home does not sweep away everything kept.
    for (const char* n : {"Donut_Controller", "All_Burger_Main_item", "Sound_Keeper"})
        e.dont_destroy_on_load(object(n));
    script<game::Home_Btn>()._Home_Btn_Selection();
    // Round and kitchen objects are gone after 6 frames while the old scene is still active, so
    // the clearing comes before the load. Nine frames later the home scene is up.
    seconds(0.1);
    EXPECT_EQ(scene(), "Here");
    EXPECT_EQ(e.find("Donut_Controller"), nullptr);
    EXPECT_EQ(e.find("All_Burger_Main_item"), nullptr);
    EXPECT_EQ(gm._G_Machine + gm._G_Eat + gm._Generate + gm._G_Burger_Scene + gm._G_Fries_Scene +
                  gm._G_Juice_Scene,
              0);
    seconds(0.15);
    EXPECT_EQ(scene(), "0_0_Main_Scene");
    EXPECT_NE(e.find("Sound_Keeper"), nullptr);
}

// The lookups for kept kitchen objects come back empty here, and the button must still reach its
// load.
TEST_F(MenusTest, HomeWithNothingKeptStillGoesHome) {
    script<game::Home_Btn>()._Home_Btn_Selection();
    seconds(0.3);
    EXPECT_EQ(scene(), "0_0_Main_Scene");
}

TEST_F(MenusTest, RetryBarTestAndPlainHome) {
    struct Case {
        const char* op;
        const char* scene;
        float fill_after;
        int round_flag_after;
    };
    // Retry drops the round and leaves the bar alone; Test keeps the round and adds 0.05 to the
    // bar; _Home_Main changes neither, unlike _Home_Btn_Selection, which drops the round.
    for (const Case& c :
         {Case{"Retry", "Weapons 2D", 0.5f, 0}, Case{"Test", "Main_Selection", 0.55f, 1},
          Case{"_Home_Main", "0_0_Main_Scene", 0.5f, 1}}) {
        SCOPED_TRACE(c.op);
        e.load_scene("Here");
        seconds(kFrame);
        // Retry has cleared these by the time the next case runs, so they are set again on every
        // pass.
        GameManager1::Instance()._G_Machine = GameManager1::Instance()._G_Fries_Scene = 1;
        e.prefs().set_float(keys::SpriteFillAmount, 0.5f);
        engine::call_method(script<game::Home_Btn>(), c.op);
        seconds(0.3);
        EXPECT_EQ(scene(), c.scene);
        EXPECT_FLOAT_EQ(e.prefs().get_float(keys::SpriteFillAmount), c.fill_after);
        EXPECT_EQ(GameManager1::Instance()._G_Fries_Scene, c.round_flag_after);
        EXPECT_EQ(GameManager1::Instance()._G_Machine, c.round_flag_after);
    }
}

TEST_F(MenusTest, NextButtonsAdvertAndClearAwayTheMiniGameLeftovers) {
    auto& next = script<game::Next_Btn>();
    next.Scene_Name = "Final_Scene";
    // This button loads within one frame, with no coins or delay before it.
    next.Next_Btn_();
    seconds(kFrame);
    EXPECT_EQ(scene(), "Final_Scene");
    EXPECT_TRUE(fakes.log.contains("interstitial onNext"));

    // Kept objects outlive a load by themselves, so their absence afterwards shows that Mini_Game
    // destroyed them.
    for (const char* n : {"All_Burger", "Boxes_Active", "Glass_Active"})
        e.dont_destroy_on_load(object(n));
    auto& mini = script<game::Next_Btn>();
    mini.Scene_Name = "Mini_Games";
    mini.Mini_Game();
    seconds(kFrame);
    EXPECT_EQ(scene(), "Mini_Games");
    for (const char* n : {"All_Burger", "Boxes_Active", "Glass_Active"})
        EXPECT_EQ(e.find(n), nullptr) << n;
}

// ---------------------------------------------------------------- exit pop-up

struct ExitFixture : MenusTest {
    // These references are filled after the base fixture has started its scene, so the objects
    // have a scene to live in.
    GameObject& popup = object("Exit_Pop_Up");
    GameObject& buttons = object("All_Btn");
    GameObject& panel = object("All_Panel");
    GameObject& rate = object("Rate_Us_Panel");
    game::Exit_Panel& exit = script<game::Exit_Panel>();
    ExitFixture() {
        // The pop-up starts closed and all four panels are wired before the first frame, so the
        // script never runs a frame with missing fields.
        popup.set_active(false);
        exit.Exit_Panel_Pop_Up = &popup;
        exit.All_Btn = &buttons;
        exit.All_Panel = &panel;
        exit.Rate_Us_Panel = &rate;
        seconds(kFrame);
    }
    // Sends one event and runs one frame, so a press and its release fall in different frames and
    // can be checked apart.
    void key(bool down) {
        engine::Input::push(down ? engine::InputEvent::key_down(engine::Key::escape)
                                 : engine::InputEvent::key_up(engine::Key::escape));
        seconds(kFrame);
    }
};

TEST_F(ExitFixture, BackKeyReleasedOpensThePopUpOverTheMenu) {
    key(true);
    EXPECT_FALSE(popup.active_self());  // held down: nothing yet
    key(false);
    EXPECT_TRUE(popup.active_self());
    EXPECT_FALSE(buttons.active_self() || panel.active_self() || rate.active_self());
    key(true);
    key(false);  // back again while open: it stays open
    EXPECT_TRUE(popup.active_self());
    // The quit goes to the fake services, which only log it, so the test carries on.
    exit.Exit_Panel_Yes_Btn();
    EXPECT_TRUE(fakes.log.contains("quit"));
}

// The restaurant always comes back, so the consent panel (which the pop-up never hides) stands
// over it rather than over an empty hub.
TEST_F(ExitFixture, NoBringsTheMenuBackOnlyOnceThePrivacyPolicyIsAccepted) {
    // Refusal comes first on purpose: it leaves the buttons hidden, and the second pass then has
    // to bring them back rather than find them already showing.
    for (int accepted : {0, 1}) {
        SCOPED_TRACE(accepted);
        e.prefs().set_int(keys::PrivacyPolicy, accepted);
        key(true);
        key(false);
        exit.Exit_Panel_No_Btn();
        EXPECT_FALSE(popup.active_self());
        EXPECT_EQ(buttons.active_self(), accepted == 1);
        EXPECT_TRUE(panel.active_self());
        EXPECT_FALSE(rate.active_self());
        EXPECT_FALSE(fakes.log.contains("quit"));
    }
}

// ---------------------------------------------------------------- main menu

TEST_F(MenusTest, PlayStartsLevelOneOnAFreshInstallElseOpensTheLevelMap) {
    struct Case {
        int lock_level;
        const char* scene;
        int temp_level, level_scene, order_mode;
    };
    // A level started after an order run is no longer an order (the map decides for its own).
    for (const Case& c :
         {Case{0, "6_Burger_Topping", 1, 1, 0}, Case{3, "Level_Selection", 7, 0, 1}}) {
        SCOPED_TRACE(c.scene);
        e.load_scene("Here");
        seconds(kFrame);
        // Seeds that differ from what a level start writes. The fresh install has to change all
        // three, and the level map route has to leave all three as they are.
        game::Level_Selection::temp_level_No = 7;
        GameManager1::Instance()._G_Level_Scene = 0;
        GameManager1::Instance()._G_Order_Mode = 1;
        e.prefs().set_int(keys::Lock_Level, c.lock_level);
        GameObject& cover = object("Loading");
        cover.set_active(false);
        auto& menu = script<game::Main>();
        menu.New_Loading_Panel = &cover;
        menu.Play_Btn();
        // Checked before any frame runs: the cover must go up in the press itself, ahead of the
        // scene change.
        EXPECT_TRUE(cover.active_self());
        seconds(kFrame);
        EXPECT_EQ(scene(), c.scene);
        EXPECT_EQ(game::Level_Selection::temp_level_No, c.temp_level);
        EXPECT_EQ(GameManager1::Instance()._G_Level_Scene, c.level_scene);
        EXPECT_EQ(GameManager1::Instance()._G_Order_Mode, c.order_mode);
    }
}

TEST_F(MenusTest, MenuButtonsSoundLinksAndTheFoldOutRow) {
    GameObject& on = object("Sound_on");
    GameObject& off = object("Sound_off");
    GameObject& row = object("Other_Btn");
    off.set_active(false);
    row.set_active(false);
    // The menu sits on an object of its own so that it can be switched off and on without touching
    // the icons or the row.
    GameObject& holder = object("Menu");
    auto& menu = holder.add_component<game::Main>();
    menu.Sound_on = &on;
    menu.Sound_off = &off;
    menu.Other_Btn = &row;
    seconds(kFrame);
    EXPECT_EQ(fakes.log.count("banner show"), 2u);  // enabled, then started
    holder.set_active(false);
    holder.set_active(true);
    // Enabling again adds one banner call, not two, because the start step does not run a second
    // time.
    EXPECT_EQ(fakes.log.count("banner show"), 3u);

    // The name stands for the icon being pressed: pressing the "on" icon mutes the sound and swaps
    // in the "off" icon. Sound_Off_Btn does the reverse.
    menu.Sound_On_Btn();
    EXPECT_FALSE(on.active_self());
    EXPECT_TRUE(off.active_self());
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    menu.Sound_Off_Btn();
    EXPECT_TRUE(on.active_self());
    EXPECT_FALSE(off.active_self());
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);

    menu.Menu_Btn();
    EXPECT_TRUE(row.active_self());
    menu.Menu_Btn();
    EXPECT_FALSE(row.active_self());

    menu.Rate_Us_Btn();
    menu.More_Btn();
    menu.Privacy_Btn();
    EXPECT_TRUE(fakes.log.contains("open_url https://store.example/snack"));
    EXPECT_TRUE(fakes.log.contains("open_url https://dev.example/games"));
    EXPECT_TRUE(fakes.log.contains("privacy policy"));
}

// ---------------------------------------------------------------- pause

TEST_F(MenusTest, PauseFreezesTheClockAndEveryWayOutRestoresItWithAClick) {
    e.prefs().set_int(keys::ClickSound, 1);
    engine::audio().clips().add("ClickSound", 0.05);
    // The recorder keeps the sounds played, so clicks can be counted without a real audio device.
    engine::NullAudioBackend* rec = engine::audio().recorder();
    ASSERT_NE(rec, nullptr);
    for (auto [way_out, next] : {std::pair{"Resume", "Here"}, std::pair{"Retry", "Here"},
                                 std::pair{"Exit", "Main_Page"}}) {
        SCOPED_TRACE(way_out);
        e.load_scene("Here");
        seconds(kFrame);
        // The effect player belongs to the scene and goes with it on a load, so each way out needs
        // a new one.
        game::kit::add_sound_effect(e.active_scene());
        GameObject& menu_obj = object("PauseMenu");
        menu_obj.set_active(false);
        auto& pause = script<game::Pause>("Pause");
        pause.PauseMen = &menu_obj;
        e.set_time_scale(0.5);
        seconds(kFrame);
        EXPECT_EQ(e.time().time_scale, 1.0);  // each scene with a pause menu starts at 1
        // Empties the record, so the count below covers just the pause press and the way out.
        rec->take_played();

        pause.Pausing();
        EXPECT_EQ(e.time().time_scale, 0.0);
        EXPECT_TRUE(menu_obj.active_self());
        engine::call_method(pause, way_out);
        // The clock runs again before the frame that changes scene, so neither the reloaded scene
        // nor the main page starts frozen.
        EXPECT_EQ(e.time().time_scale, 1.0);
        EXPECT_EQ(rec->take_played().size(), 2u);  // a click for each press
        seconds(kFrame);
        EXPECT_EQ(scene(), next);
        // Resume stays in the scene with the menu closed; Retry builds the scene anew.
        bool same_scene = e.find("Pause") != nullptr;
        EXPECT_EQ(same_scene, std::string(way_out) == "Resume");
        if (same_scene) {
            EXPECT_FALSE(menu_obj.active_self());
        }
    }
}

// Neither the effect player nor the menu panel is set up here; the clock must stop and restart
// without them.
TEST_F(MenusTest, PauseWithoutAnEffectPlayerStillPauses) {
    auto& pause = script<game::Pause>();
    seconds(kFrame);
    pause.Pausing();
    EXPECT_EQ(e.time().time_scale, 0.0);
    pause.Resume();
    EXPECT_EQ(e.time().time_scale, 1.0);
}

// ---------------------------------------------------------------- food selection

TEST_F(MenusTest, FoodSelectionStartsANewRoundWithItsBarAndFiveCoins) {
    struct Case {
        float saved, shown;
    };
    for (const Case& c : {Case{0.35f, 0.35f}, Case{1.4f, 1.0f}}) {  // beyond 1 shows full
        SCOPED_TRACE(c.saved);
        e.load_scene("Here");
        seconds(kFrame);
        coins.clear();
        // Switched on beforehand, so that finding it off proves the script did it.
        engine::Input::set_multi_touch_enabled(true);
        GameManager1& gm = GameManager1::Instance();
        gm._G_Burger_Scene = gm._G_Fries_Scene = gm._G_Juice_Scene = 1;
        e.prefs().set_float(keys::SpriteFillAmount, c.saved);
        auto& bar = object("Bar").add_component<engine::Image>("bar_fill");
        auto& front = object("Front").add_component<engine::Image>("bar_fill");
        auto& sel = script<game::Main_Selection>();
        sel.transform().set_position({1, 2, 0});
        sel.Burger_Fill = &bar;
        sel.Loading_Bar_Front_Image = &front;
        seconds(2 * kFrame);
        EXPECT_FALSE(engine::Input::multi_touch_enabled());
        EXPECT_EQ(gm._G_Burger_Scene + gm._G_Fries_Scene + gm._G_Juice_Scene, 0);
        EXPECT_FLOAT_EQ(bar.fill_amount(), c.shown);
        EXPECT_FLOAT_EQ(front.fill_amount(), c.shown);
        // All five coins start from the script's own position. The list was cleared at the top of
        // the pass, so the first case's coins are not counted again.
        EXPECT_EQ(coins, std::vector<Vec3>(5, Vec3{1, 2, 0}));
        EXPECT_FLOAT_EQ(e.prefs().get_float(keys::SpriteFillAmount), c.saved);  // not capped
    }
}

// No bar images are wired, so the buttons also have to work without them.
TEST_F(MenusTest, FoodSelectionButtonsStartEachDish) {
    for (auto [op, next] :
         {std::pair{"Burger_Btn", "1_Machine_Selection"}, std::pair{"Fries_Btn", "1_Fries_Making"},
          std::pair{"Juice_Btn", "Coke_Making_1"}}) {
        e.load_scene("Here");
        seconds(kFrame);
        engine::call_method(script<game::Main_Selection>(), op);
        seconds(kFrame);
        EXPECT_EQ(scene(), next) << op;
    }
}

}  // namespace
