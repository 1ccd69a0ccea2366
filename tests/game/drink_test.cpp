// The drink station: the fountain's button on a small rig, the things dropped into the cup
// through the real pointer and physics, and the station's order of steps and its dish-finished
// arrow in the real scene.

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "game/economy/coin_events.h"
#include "game/interaction/Bottle_Drag_Burger.h"
#include "game/kitchen/drink/Coke_Making_Main.h"
#include "game/kitchen/drink/Cup_Item_Coll.h"
#include "game/kitchen/drink/Drink_Tap.h"
#include "game/kitchen/station_steps.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/world.h"
#include "game/shell/session/GameManager1.h"
#include "tests/game/finger.h"

using namespace engine;
using namespace game;

namespace {

using game_test::kFrame;

// Counts the station's calls by name.
struct DrinkTestListener : Component {
    SNACK_CLASS(DrinkTestListener)
  public:
    int full = 0, placed = 0;
    void Full() { ++full; }
    void Placed() { ++placed; }
    static void describe(ClassBuilder<DrinkTestListener>& b) {
        b.method("Full", &DrinkTestListener::Full).method("Placed", &DrinkTestListener::Placed);
    }
};

struct Drink : game_test::StationTest {
    Drink() {
        e.register_scene("Coke_Making_1", SceneRegistry::all().at("Coke_Making_1"));
        for (const char* name : {"Rig", "1_Machine_Selection", "0_0_Main_Scene"})
            e.register_scene(name, [](Scene&) {});
    }
    ~Drink() override {
        GameManager1& gm = GameManager1::Instance();
        gm.is_old_position = {};
        gm.Tk_2d_Obj.reset();
        gm.clear_round_flags();
        coins::set_generate_handler({});
    }
    void open(const char* scene) {
        e.start(scene);
        run(0.1);
    }
};

// The button, the stream and the cola's level in an empty room, with a listener for "full".
struct TapRig {
    GameObject& button;
    Drink_Tap& tap;
    GameObject& stream;
    GameObject& level;
    DrinkTestListener& listener;
};

TapRig tap_rig(Scene& s) {
    kit::camera(s);
    GameObject& button = s.create("Tap");
    button.add_component<BoxCollider2D>().set_size({1.5f, 1.5f});
    auto& tap = button.add_component<Drink_Tap>();
    GameObject& stream = s.create("Stream");
    stream.set_active(false);
    GameObject& level = s.create("Level");
    level.transform().set_local_scale({1, 0, 1});
    level.set_active(false);
    GameObject& station = s.create("Station");
    auto& listener = station.add_component<DrinkTestListener>();
    tap.Stream = &stream;
    tap.Drink_Level = &level;
    tap.Target = &station;
    tap.On_Full = "Full";
    tap.Fill_Time = 2.4f;
    return {button, tap, stream, level, listener};
}

// The cola rises only while the button is held on an armed fountain, stays where it got to,
// and stops at the line however long the button is held, telling the station just once.
TEST_F(Drink, TapPoursWhileHeldAndStopsAtTheLine) {
    struct Case {
        const char* what;
        bool armed;
        std::vector<double> holds;
        float level;
        int full;
    };
    const Case cases[] = {
        {"no cup yet", false, {1.0}, 0, 0},
        {"a short press", true, {0.6}, 0.25f, 0},
        {"two short presses add up", true, {0.6, 0.6}, 0.5f, 0},
        {"held far too long", true, {5}, 1, 1},
        {"held again once full", true, {5, 1}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open("Rig");
        TapRig r = tap_rig(e.active_scene());
        run(0.1);
        if (c.armed) r.tap.Arm();
        for (double h : c.holds) {
            hold(r.button, h);
            EXPECT_FALSE(r.tap.pouring());
            EXPECT_FALSE(r.stream.active_self()) << "the stream stops with the finger";
        }
        float before = r.tap.level;
        run(1);
        EXPECT_FLOAT_EQ(r.tap.level, before) << "no rise without the finger";
        EXPECT_NEAR(r.tap.level, c.level, 0.02f);
        EXPECT_LE(r.tap.level, 1);
        EXPECT_EQ(r.level.active_self(), c.level > 0);
        EXPECT_NEAR(r.level.transform().local_scale().y, c.level, 0.02f);
        EXPECT_EQ(r.listener.full, c.full);
        EXPECT_EQ(r.tap.Armed, c.armed && c.level < 1);
    }
}

// Held, the stream shows; full while the finger is still down, the pouring stops by itself.
TEST_F(Drink, TapStopsPouringAtTheLineWithTheFingerStillDown) {
    open("Rig");
    TapRig r = tap_rig(e.active_scene());
    run(0.1);
    r.tap.Arm();
    Vec2 at = px(r.button.transform().position().xy());
    Input::push(InputEvent::down(at));
    run(0.5);
    EXPECT_TRUE(r.stream.active_self());
    EXPECT_TRUE(r.tap.pouring());
    run(2.5);
    EXPECT_FALSE(r.stream.active_self());
    EXPECT_FALSE(r.tap.pouring());
    EXPECT_FLOAT_EQ(r.tap.level, 1);
    EXPECT_EQ(r.listener.full, 1);
    Input::push(InputEvent::up(at));
    run(0.1);
    EXPECT_EQ(r.listener.full, 1);
}

// A piece carried onto another zone goes back where it was, still to be used; carried onto
// the cup it drops in once, and touching the cup again counts for nothing.
TEST_F(Drink, ThingsDropIntoTheCupOnlyOnItsZoneAndOnlyOnce) {
    open("Rig");
    Scene& s = e.active_scene();
    kit::camera(s);
    GameObject& cup = kit::zone(s, {.name = "Cup_Zone", .at = {0, 0, 0}, .size = {2, 2}});
    GameObject& other = kit::zone(s, {.name = "Bin_Zone", .at = {5, 3.5f, 0}, .size = {2, 2}});
    GameObject& copy = kit::sprite(s, {.name = "Cup_Ice", .at = {0, 0.3f, 0}, .shown = false});
    GameObject& station = s.create("Station");
    auto& listener = station.add_component<DrinkTestListener>();
    GameObject& ice = kit::piece(s, {.name = "Ice", .at = {5, 0, 0}, .box = {1.2f, 1.2f}});
    ice.add_component<Bottle_Drag_Burger>();
    auto& in = ice.add_component<Cup_Item_Coll>();
    in._Game_Object = "Ice";
    in._Col_Game_Object = "Cup_Zone";
    in.Placed = &copy;
    in.Target = &station;
    in.On_Placed = "Placed";
    run(0.1);

    drag(ice, other.transform().position().xy());
    run(0.2);
    EXPECT_EQ(ice.transform().position(), (Vec3{5, 0, 0}));
    EXPECT_TRUE(ice.active_self());
    EXPECT_FALSE(in.placed);
    EXPECT_FALSE(copy.active_self());
    EXPECT_EQ(listener.placed, 0);

    drag(ice, cup.transform().position().xy());
    run(0.5);
    EXPECT_TRUE(in.placed);
    EXPECT_FALSE(ice.active_self());
    EXPECT_TRUE(copy.active_self());
    EXPECT_NEAR(copy.transform().local_position().y, 0.3f, 1e-4f) << "settled in its place";
    EXPECT_EQ(listener.placed, 1);

    // Brought back (say by a later step) and over the cup again: still only one.
    ice.set_active(true);
    ice.transform().set_position({0, 0, 0});
    run(0.2);
    in.on_trigger_enter_2d(*cup.get_component<Collider2D>());
    EXPECT_EQ(listener.placed, 1);
}

// Out of turn, a step's operation does nothing: no second cup, no filling before the cup is
// under the nozzle, nothing dropped in before the cup is full, no lid before the ice.
TEST_F(Drink, StepsHappenOnlyInTheirTurn) {
    open("Coke_Making_1");
    auto& m = *Coke_Making_Main::_inst;
    GameObject& dish = obj("Glass_Active");
    for (const char* op : {"Drink_Full", "Ice_In", "Lid_On", "Straw_In"})
        call_method(m, op);
    call_method(m, "Pick_Cup", 7);
    call_method(m, "Pick_Cup", -1);
    EXPECT_EQ(m.step, Coke_Making_Main::pick_cup);
    EXPECT_FALSE(dish.active_self());

    tap(obj("Cup_3"));
    EXPECT_EQ(m.cup, 2);
    call_method(m, "Pick_Cup", 0);
    EXPECT_EQ(m.cup, 2) << "the first cup picked stays picked";
    EXPECT_EQ(m.step, Coke_Making_Main::fill);
    call_method(m, "Ice_In");
    EXPECT_EQ(m.ice_in, 0);
    EXPECT_FALSE(station::box_on(&obj("Cup_Zone")));

    run(1.3);
    hold(obj("Tap"), 3);
    EXPECT_EQ(m.step, Coke_Making_Main::ice);
    run(2);
    EXPECT_TRUE(station::box_on(&obj("Ice_1")));
    EXPECT_FALSE(station::box_on(&obj("Lid")));
    call_method(m, "Lid_On");
    call_method(m, "Drink_Full");
    EXPECT_EQ(m.step, Coke_Making_Main::ice);
    EXPECT_FALSE(obj("Cup_Lid").active_self());
}

// The dish-finished arrow answers one tap: a quick second tap pays no second shower of coins.
TEST_F(Drink, FinishedDrinkIsCarriedOnByOneTap) {
    open("Coke_Making_1");
    std::vector<Vec3> coins;
    coins::set_generate_handler([&](Vec3 from) { coins.push_back(from); });
    GameObject& next = obj("Next_Btn");
    next.transform().set_position({6.9f, -3.2f, 0});
    obj("Glass_Active").set_active(true);
    run(0.1);
    tap(next);
    tap(next);
    run(0.5);
    EXPECT_EQ(coins.size(), 20u);
    EXPECT_EQ(GameManager1::Instance()._G_Juice_Scene, 1);
    run(1.2);
    EXPECT_EQ(e.active_scene().name(), "1_Machine_Selection");
    GameObject* kept = e.find_any("Glass_Active");
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->compare_tag("Juice"));
    EXPECT_NE(kept->transform().find("Cup_Straw"), nullptr) << "the drink travels whole";
}

}  // namespace
