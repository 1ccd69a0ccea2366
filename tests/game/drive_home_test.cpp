// The drive's home: what the garage sells and how upgrades change a vehicle (and that a fully
// upgraded one still drives the forest road safely), a run started from the home and how it
// comes back, and the pedal held down from before the vehicle is found.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/input/pointer.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "game/drive/CarController.h"
#include "game/drive/CarInput.h"
#include "game/drive/GameManager.h"
#include "game/drive/MultiPlayer_Controller.h"
#include "game/drive/home/DriveHome.h"
#include "game/drive/home/DriveShop.h"
#include "game/drive/home/VehicleUpgrades.h"
#include "game/drive/vehicle_catalog.h"
#include "game/economy/coin_events.h"
#include "game/scenes/drive/route_table.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/fresh_start.h"
#include "game/shell/session/saved_keys.h"
#include "tests/game/finger.h"

using namespace engine;
using namespace game;

namespace {

using game_test::kFrame;

constexpr double kFinishWithin = 90;  // game seconds a held gas needs at most for a route

struct DriveHomeTest : game_test::StationTest {
    DriveHomeTest() {
        Services::install_fakes();
        start_statics_fresh();
        coins::set_generate_handler({});
    }
    ~DriveHomeTest() override { coins::set_generate_handler({}); }

    void open(const char* scene) {
        for (const char* name : {"Main_Page", "Forest_GamePlay", "0_0_Main_Scene"})
            if (SceneRegistry::all().count(name))
                e.register_scene(name, SceneRegistry::all().at(name));
        e.start(scene);
        run(0.1);
    }
    void upgrade_all(std::size_t car, int level) {
        for (int t = 0; t < static_cast<int>(VehicleUpgrades::kTracks); ++t)
            e.prefs().set_int(VehicleUpgrades::key(car, t), level);
    }
    CarController& player() {
        CarController* car = MultiPlayer_Controller::instance
                                 ? MultiPlayer_Controller::instance->playerCar.get()
                                 : nullptr;
        EXPECT_NE(car, nullptr);
        return *car;
    }
    CarInput& pedals() { return *e.find_any("Pedal_Panel")->get_component<CarInput>(); }
    // Holds the gas from the start until the finish; the game seconds it took, or none.
    std::optional<double> drive_to_finish(const char* scene) {
        open(scene);
        run(CarInput::kFindDelay + 0.1);
        pedals().Gas();
        auto* gm = e.find_any("GameManager")->get_component<GameManager>();
        for (double t = 0; t < kFinishWithin; t += kFrame) {
            e.frame(kFrame);
            if (gm->IsFinish) return t;
        }
        return std::nullopt;
    }
};

// ---------------------------------------------------------------- the garage

// A vehicle or road is bought once, with toy coins the balance holds; the packing scene's
// unlocks are open here for nothing; a price the balance cannot cover takes nothing.
TEST_F(DriveHomeTest, TheShopSellsOnceAndNeverBelowZero) {
    struct Case {
        int coins;
        const char* unlocked_in_packing;  // nullptr: none
        int car;
        int coins_after;
        bool chosen;
    };
    const Case cases[] = {
        {100, nullptr, 1, 100 - DriveShop::kVehiclePrices[1], true},
        {39, nullptr, 1, 39, false},
        {0, nullptr, 9, 0, false},
        {0, "car9", 9, 0, true},
        {300, nullptr, 9, 0, true},
        {50, nullptr, 0, 50, true},
    };
    open("Main_Page");
    auto* shop = e.find_any("DriveShop")->get_component<DriveShop>();
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < drive::kVehicleCount; ++i) {
            e.prefs().set_int(DriveShop::vehicle_key(i), 0);
            e.prefs().set_int(keys::car(static_cast<int>(i)), 0);
        }
        e.prefs().set_int(DriveShop::kCarKey, 0);
        e.prefs().set_int(keys::Coins, c.coins);
        if (c.unlocked_in_packing) e.prefs().set_int(c.unlocked_in_packing, 1);
        shop->Choose_Vehicle(c.car);
        shop->Choose_Vehicle(c.car);  // a second press sells nothing more
        EXPECT_EQ(e.prefs().get_int(keys::Coins), c.coins_after) << c.coins << " " << c.car;
        EXPECT_EQ(DriveShop::chosen_vehicle() == static_cast<std::size_t>(c.car), c.chosen)
            << c.coins << " " << c.car;
    }
    // Out-of-range presses and saved choices are the first vehicle and road.
    shop->Choose_Vehicle(-1);
    shop->Choose_Route(7);
    e.prefs().set_int(DriveShop::kCarKey, 42);
    e.prefs().set_int(DriveShop::kRouteKey, -3);
    EXPECT_EQ(DriveShop::chosen_vehicle(), 0u);
    EXPECT_EQ(DriveShop::chosen_route(), 0u);
}

// Upgrades step up a level at a time at rising prices, stop at the top, and are refused
// without taking anything when the balance is short.
TEST_F(DriveHomeTest, UpgradesRiseALevelAtATimeAndStopAtTheTop) {
    for (int t = 0; t < static_cast<int>(VehicleUpgrades::kTracks); ++t)
        for (int l = 1; l < VehicleUpgrades::kTopLevel; ++l)
            EXPECT_GT(VehicleUpgrades::price(t, l), VehicleUpgrades::price(t, l - 1));
    open("Main_Page");
    auto* u = e.find_any("Upgrade_Panel_Box")->get_component<VehicleUpgrades>();
    ASSERT_NE(u, nullptr);
    u->vehicle = 3;
    const int engine = VehicleUpgrades::engine_track;
    e.prefs().set_int(keys::Coins, VehicleUpgrades::price(engine, 0) - 1);
    u->Buy_Upgrade(engine);
    EXPECT_EQ(VehicleUpgrades::level(3, engine), 0);
    EXPECT_EQ(u->refused(), 1);
    e.prefs().set_int(keys::Coins, 100000);
    for (int i = 0; i < VehicleUpgrades::kTopLevel + 3; ++i)
        u->Buy_Upgrade(engine);
    EXPECT_EQ(VehicleUpgrades::level(3, engine), VehicleUpgrades::kTopLevel);
    int spent = 0;
    for (int l = 0; l < VehicleUpgrades::kTopLevel; ++l)
        spent += VehicleUpgrades::price(engine, l);
    EXPECT_EQ(e.prefs().get_int(keys::Coins), 100000 - spent);
    EXPECT_EQ(VehicleUpgrades::level(4, engine), 0) << "another vehicle's engine";
    // A saved level from elsewhere that is out of range counts as the nearest real one.
    e.prefs().set_int(VehicleUpgrades::key(5, engine), 99);
    EXPECT_EQ(VehicleUpgrades::level(5, engine), VehicleUpgrades::kTopLevel);
}

// ---------------------------------------------------------------- upgrades on the road

// Level 0 of every track leaves the vehicle exactly as it starts; the top levels change the
// engine, springs, top speed and fuel drain, within what the joints handle.
TEST_F(DriveHomeTest, UpgradesGoOnAfterTheStartUpValues) {
    struct Seen {
        float torque, power, max_speed, spring, drain;
    };
    auto seen = [this](int level) {
        Engine fresh;
        game_test::Finger f{fresh};
        start_statics_fresh();
        fresh.prefs().set_int(keys::SelectedCar, 9);
        for (int t = 0; t < static_cast<int>(VehicleUpgrades::kTracks); ++t)
            fresh.prefs().set_int(VehicleUpgrades::key(9, t), level);
        fresh.register_scene("Forest_GamePlay", SceneRegistry::all().at("Forest_GamePlay"));
        fresh.start("Forest_GamePlay");
        f.run(0.5);
        CarController& car = *MultiPlayer_Controller::instance->playerCar;
        auto* gm = fresh.find_any("GameManager")->get_component<GameManager>();
        return Seen{car.motor().max_motor_torque, car.power(), car.maxSpeed,
                    car.game_object().get_component<WheelJoint2D>()->suspension().frequency,
                    gm->fuel_drain()};
    };
    Seen base = seen(0), top = seen(VehicleUpgrades::kTopLevel);
    EXPECT_EQ(base.torque, drive::vehicle_feels()[9].motor_torque);
    EXPECT_EQ(base.power, CarController::kPlayerPower);
    EXPECT_EQ(base.max_speed, CarController::kPlayerMaxSpeed);
    EXPECT_EQ(base.spring, drive::vehicle_feels()[9].suspension_hz);
    EXPECT_FLOAT_EQ(base.drain, 0.35f);
    EXPECT_GT(top.torque, base.torque);
    EXPECT_GT(top.power, base.power);
    EXPECT_GT(top.max_speed, base.max_speed);
    EXPECT_GT(top.spring, base.spring);
    EXPECT_LE(top.spring, 6.6f);
    EXPECT_LT(top.drain, base.drain);
    EXPECT_GT(top.drain, 0);
}

// A fully upgraded vehicle, the lightest and the heaviest, over the whole forest road with
// the gas held: it does not flip over at the start, never sinks through the ground, and
// reaches the finish.
TEST_F(DriveHomeTest, AFullyUpgradedVehicleDrivesTheForestSafely) {
    const drive::RouteDef& forest = *drive::route_named("Forest_GamePlay");
    for (std::size_t car : {std::size_t{0}, std::size_t{9}}) {
        Engine fresh;
        game_test::Finger f{fresh};
        start_statics_fresh();
        fresh.prefs().set_int(keys::SelectedCar, static_cast<int>(car));
        for (int t = 0; t < static_cast<int>(VehicleUpgrades::kTracks); ++t)
            fresh.prefs().set_int(VehicleUpgrades::key(car, t), VehicleUpgrades::kTopLevel);
        fresh.register_scene("Forest_GamePlay", SceneRegistry::all().at("Forest_GamePlay"));
        fresh.start("Forest_GamePlay");
        f.run(CarInput::kFindDelay + 0.1);
        fresh.find_any("Pedal_Panel")->get_component<CarInput>()->Gas();
        CarController& body = *MultiPlayer_Controller::instance->playerCar;
        auto* gm = fresh.find_any("GameManager")->get_component<GameManager>();
        const float radius = drive::vehicle_looks()[car].wheel_radius;
        double t = 0;
        float lowest = 1e9f, least_up = 1;
        for (; t < kFinishWithin && !gm->IsFinish; t += kFrame) {
            fresh.frame(kFrame);
            Transform& root = body.transform().root();
            for (int w = 0; w < root.child_count(); ++w) {
                Vec3 p = root.child(w)->position();
                if (p.x < drive::kRouteStart || p.x > drive::kRouteEnd) continue;
                lowest = std::min(lowest, p.y - forest.height(p.x));
            }
            if (t < 5) least_up = std::min(least_up, body.transform().up().y);
        }
        EXPECT_TRUE(gm->IsFinish) << "car" << car << " after " << t << " s";
        EXPECT_GT(least_up, 0.3f) << "car" << car << " tipped over at the start";
        EXPECT_GT(lowest, -radius) << "car" << car << " sank into the ground";
    }
}

// The same run, fixed seed and the virtual clock: the upgraded engine gets there sooner.
TEST_F(DriveHomeTest, AnUpgradedEngineFinishesSooner) {
    auto finish_time = [](int engine_level) {
        Engine fresh;
        game_test::Finger f{fresh};
        start_statics_fresh();
        fresh.random().seed(11);
        fresh.prefs().set_int(VehicleUpgrades::key(0, VehicleUpgrades::engine_track), engine_level);
        fresh.register_scene("Forest_GamePlay", SceneRegistry::all().at("Forest_GamePlay"));
        fresh.start("Forest_GamePlay");
        f.run(CarInput::kFindDelay + 0.1);
        fresh.find_any("Pedal_Panel")->get_component<CarInput>()->Gas();
        auto* gm = fresh.find_any("GameManager")->get_component<GameManager>();
        for (double t = 0; t < kFinishWithin; t += kFrame) {
            fresh.frame(kFrame);
            if (gm->IsFinish) return t;
        }
        return kFinishWithin;
    };
    double plain = finish_time(0), strong = finish_time(VehicleUpgrades::kTopLevel);
    EXPECT_LT(plain, kFinishWithin);
    EXPECT_LT(strong, plain - 1) << "plain " << plain << " s, upgraded " << strong << " s";
}

// ---------------------------------------------------------------- a run from the home

// Play from the home drives the home's road with the home's vehicle; Next at the finish goes
// back to the home, and the kitchen's order (its mode and its kept objects) is left alone.
TEST_F(DriveHomeTest, ARunFromTheHomeComesBackAndLeavesTheOrderAlone) {
    GameManager1::Instance()._G_Order_Mode = 1;
    e.prefs().set_int(keys::SelectedCar, 4);
    e.prefs().set_int(DriveShop::kCarKey, 2);
    e.prefs().set_int(DriveShop::vehicle_key(2), 1);
    open("Main_Page");
    e.dont_destroy_on_load(e.create_object("Donut_Controller"));
    e.find_any("DriveHome")->send_message("Play");
    EXPECT_TRUE(DriveHome::homeRun);
    // The loading panel goes on by itself after a while.
    for (int i = 0; i < 20 * 60 && e.active_scene().name() != "Forest_GamePlay"; ++i)
        e.frame(kFrame);
    ASSERT_EQ(e.active_scene().name(), "Forest_GamePlay");
    run(0.5);
    EXPECT_EQ(player().transform().parent()->game_object().name(), "car2");

    // The finish, then Next.
    player().transform().root().set_position(
        {603, drive::route_named("Forest_GamePlay")->height(603) + 1.5f, 0});
    player().body()->set_velocity({0, 0});
    run(2);
    auto* gm = e.find_any("GameManager")->get_component<GameManager>();
    ASSERT_TRUE(gm->IsFinish);
    e.find_any("Win_Next")->get_component<Button>()->click();
    run(0.5);
    EXPECT_EQ(e.active_scene().name(), "Main_Page");
    EXPECT_FALSE(DriveHome::homeRun);
    EXPECT_NE(e.find("Donut_Controller"), nullptr);
    EXPECT_EQ(GameManager1::Instance()._G_Order_Mode, 1);
}

// The backdrop starts over by loading the home again at each finish: a pop-up the child has
// open stays open through it, and one closed stays closed.
TEST_F(DriveHomeTest, APopUpStaysOpenWhenTheBackdropStartsOver) {
    open("Main_Page");
    e.find_any("DriveHome")->send_message("Open_Vehicles");
    run(0.5);
    e.load_scene("Main_Page");
    run(0.5);
    EXPECT_TRUE(e.find_any("Vehicle_Panel")->active_self());
    EXPECT_FALSE(e.find_any("Home_Title")->active_self());
    e.find_any("DriveHome")->send_message("Close_Panel");
    e.load_scene("Main_Page");
    run(0.5);
    EXPECT_FALSE(e.find_any("Vehicle_Panel")->active_self());
    EXPECT_TRUE(e.find_any("Home_Title")->active_self());
}

// ---------------------------------------------------------------- the pedals

// A thumb on the gas from the very first moment: the press comes before the vehicle is found
// and does nothing then, but the hold drives once it is found. A press let go before then
// stays nothing.
TEST_F(DriveHomeTest, APedalHeldFromBeforeTheVehicleDrives) {
    for (bool let_go : {false, true}) {
        Engine fresh;
        game_test::Finger f{fresh};
        start_statics_fresh();
        fresh.register_scene("City_GamePlay", SceneRegistry::all().at("City_GamePlay"));
        fresh.start("City_GamePlay");
        f.run(0.1);
        auto* gas = fresh.find_any("Gas_Pedal")->get_component<Pedal>();
        ASSERT_NE(gas, nullptr);
        gas->on_pointer_down({});
        CarController& car = *MultiPlayer_Controller::instance->playerCar;
        EXPECT_EQ(car.HoriTemp, 0) << "not found yet";
        if (let_go) gas->on_pointer_up({});
        f.run(CarInput::kFindDelay + 2);
        EXPECT_EQ(car.HoriTemp, let_go ? 0 : 1) << let_go;
        EXPECT_EQ(MultiPlayer_Controller::instance->isRace, !let_go) << let_go;
        if (let_go)
            EXPECT_LT(car.speed, 0.5f);
        else
            EXPECT_GT(car.speed, 3) << "the held gas drives";
    }
}

}  // namespace
