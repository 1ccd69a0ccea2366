// The delivery drive: the vehicle on its wheels, its pedals and jump, the run's finish, the
// coins and hazards along the route, and the bubbles at the end. Small rigs show one rule at a
// time; the real route scenes show the spawner and the finish as a child meets them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/services/services.h"
#include "engine/ui/text.h"
#include "game/drive/CarController.h"
#include "game/drive/CarInput.h"
#include "game/drive/GameManager.h"
#include "game/drive/MultiPlayer_Controller.h"
#include "game/drive/SmoothFollow2D.h"
#include "game/drive/StartPoint1.h"
#include "game/drive/route_hazards.h"
#include "game/economy/Coin_Update.h"
#include "game/economy/coin_events.h"
#include "game/play/BubbleEffect.h"
#include "game/play/BubbleLoad.h"
#include "game/scenes/drive/route_table.h"
#include "game/scenes/drive/vehicle_template.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/world.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/fresh_start.h"
#include "game/shell/session/saved_keys.h"
#include "tests/game/finger.h"

using namespace engine;
using namespace game;

namespace {

using game_test::kFrame;

struct DriveTest : game_test::StationTest {
    DriveTest() {
        Services::install_fakes();
        start_statics_fresh();
        coins::set_generate_handler({});
    }
    ~DriveTest() override { coins::set_generate_handler({}); }

    // A flat strip of ground from -50 to 700 at y = 0, a camera, and the run manager.
    GameManager& flat_world(Scene& s) {
        kit::camera(s).game_object().add_component<SmoothFollow2D>();
        s.create("Ground").add_component<EdgeCollider2D>().set_points({{-50, 0}, {700, 0}});
        GameObject& run = s.create("GameManager");
        run.set_tag("GameManager");
        return run.add_component<GameManager>();
    }
    // The vehicle `index` placed on the ground at x, as the spawner places it.
    CarController& vehicle_at(float x, std::size_t index = 0) {
        GameObject* copy = e.instantiate(drive::vehicle_template(index));
        copy->transform().set_position({x, 1.2f, 0});
        copy->set_active(true);
        return *vehicle_controller(*copy);
    }
    void open(const char* scene) {
        e.register_scene(scene, SceneRegistry::all().at(scene));
        e.start(scene);
        run(0.1);
    }
};

// ---------------------------------------------------------------- the vehicle

// Whatever the packing scene saved, the route drives one of the ten vehicles; a key that is
// missing or out of range is the free vehicle 0.
TEST_F(DriveTest, TheSavedVehicleDrivesAndABadOneIsVehicleZero) {
    struct Case {
        const char* saved;  // nullptr: never saved
        int value;
        const char* drives;
    };
    const Case cases[] = {
        {nullptr, 0, "car0"},        {"SelectedCar", 3, "car3"},  {"SelectedCar", 9, "car9"},
        {"SelectedCar", 10, "car0"}, {"SelectedCar", -1, "car0"}, {"SelectedCar", 99999, "car0"},
    };
    for (const Case& c : cases) {
        Engine fresh;
        game_test::Finger f{fresh};
        start_statics_fresh();
        if (c.saved) fresh.prefs().set_int(c.saved, c.value);
        fresh.register_scene("Forest_GamePlay", SceneRegistry::all().at("Forest_GamePlay"));
        fresh.start("Forest_GamePlay");
        f.run(0.5);
        ASSERT_TRUE(MultiPlayer_Controller::instance) << c.value;
        CarController* car = MultiPlayer_Controller::instance->playerCar.get();
        ASSERT_NE(car, nullptr) << c.value;
        EXPECT_EQ(car->transform().parent()->game_object().name(), c.drives) << c.value;
        EXPECT_TRUE(car->game_object().compare_tag("Car"));
        EXPECT_FLOAT_EQ(car->maxSpeed, CarController::kPlayerMaxSpeed);
    }
}

// The ground test looks past the vehicle's own wheels and triggers: in the air there is no
// ground, and the jump does nothing there; on the ground it lifts the vehicle once and then
// rests for a moment.
TEST_F(DriveTest, AJumpLeavesTheGroundOnlyFromTheGround) {
    e.register_scene("Rig", [this](Scene& s) {
        kit::camera(s).game_object().add_component<SmoothFollow2D>();
        s.create("Ground").add_component<EdgeCollider2D>().set_points({{-50, -2}, {50, -2}});
        GameObject& run = s.create("GameManager");
        run.set_tag("GameManager");
        auto& gm = run.add_component<GameManager>();
        GameObject& jump = s.create("Jump_Btn");
        gm.Jump = &jump.add_component<Button>();
    });
    e.start("Rig");
    // Dropped from high up, with a coin's trigger just under it: the rays find the vehicle's
    // own parts and the trigger, which are no ground.
    CarController& car = vehicle_at(0);
    car.transform().root().set_position({0, 12, 0});
    GameObject& coin = e.create_object("Coin");
    coin.transform().set_position({0, 10.5f, 0});
    auto& zone = coin.add_component<CircleCollider2D>();
    zone.set_is_trigger(true);
    e.frame(kFrame);
    e.frame(kFrame);
    EXPECT_FALSE(car.isGrounded);
    float vy = car.body()->velocity().y;
    car.CheckJump();
    EXPECT_NEAR(car.body()->velocity().y, vy, 1e-3f) << "a jump in the air";
    EXPECT_EQ(car.jumps(), 0);

    // It lands, and the jump lifts it.
    run(2.5);
    ASSERT_TRUE(car.isGrounded);
    auto* jump = e.find("Jump_Btn")->get_component<Button>();
    jump->click();
    e.frame(kFrame);
    EXPECT_GT(car.body()->velocity().y, 5);
    EXPECT_FALSE(jump->interactable);
    run(0.3);
    EXPECT_FALSE(car.isGrounded) << "up in the air after the jump";
    run(CarController::kJumpPause);
    EXPECT_TRUE(jump->interactable);
}

// The backdrop's spawner puts a random vehicle on the road that drives itself, slowly and
// quietly, and the pedal panel there finds that vehicle.
TEST_F(DriveTest, TheBackdropVehicleDrivesItself) {
    e.register_scene("Main_Page", [this](Scene& s) {
        flat_world(s);
        GameObject& spawn = s.create("StartPoint1");
        spawn.transform().set_position({0, 1.2f, 0});
        spawn.add_component<StartPoint1>().cars = drive::vehicle_templates();
        s.create("Pedal_Panel").add_component<CarInput>();
    });
    e.start("Main_Page");
    run(0.5);
    ASSERT_TRUE(StartPoint1::instance);
    CarController* car = StartPoint1::instance->playerCar.get();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->isAI);
    EXPECT_FLOAT_EQ(car->maxSpeed, StartPoint1::kCruise);
    EXPECT_EQ(car->EngineSoundS->volume, 0);
    EXPECT_EQ(e.find("Pedal_Panel")->get_component<CarInput>()->driven(), car);
    float x = car->transform().position().x;
    run(4);
    EXPECT_GT(car->transform().position().x, x + 10);
    EXPECT_LT(car->body()->velocity().length(), StartPoint1::kCruise + 3);
    car->CheckJump();
    EXPECT_EQ(car->jumps(), 0) << "a vehicle driving itself does not jump";
}

// The pedals do nothing until the vehicle is found, nor in a scene without a spawner; the
// brake waits for the first press of the gas.
TEST_F(DriveTest, PedalsWaitForTheVehicleAndTheBrakeForTheGas) {
    {
        Engine bare;
        game_test::Finger f{bare};
        bare.register_scene("NoSpawner", [](Scene& s) {
            kit::camera(s);
            s.create("Pedals").add_component<CarInput>();
        });
        bare.start("NoSpawner");
        auto* pedals = bare.find_any("Pedals")->get_component<CarInput>();
        pedals->Gas();
        pedals->Brake();
        pedals->ReleaseGasBrake();
        f.run(1);
        pedals->Gas();
        EXPECT_EQ(pedals->driven(), nullptr);
    }
    open("City_GamePlay");
    auto* input = e.find_any("Pedal_Panel")->get_component<CarInput>();
    CarController* car = MultiPlayer_Controller::instance->playerCar.get();
    ASSERT_NE(car, nullptr);
    input->Gas();  // 0.1 s in: not found yet
    EXPECT_EQ(car->HoriTemp, 0);
    input->ReleaseGasBrake();  // and let go before then: that press stays nothing
    EXPECT_FALSE(MultiPlayer_Controller::instance->isRace);
    run(CarInput::kFindDelay);
    input->Brake();
    EXPECT_EQ(car->HoriTemp, 0) << "brake before any gas";
    input->Gas();
    EXPECT_EQ(car->HoriTemp, 1);
    input->ReleaseGasBrake();
    input->Brake();
    EXPECT_EQ(car->HoriTemp, -1);
}

// ---------------------------------------------------------------- the finish

// The motor stops at the target, so a vehicle may come to rest short of the line: at rest
// past the target it has finished. The finish is handled once however often it is reported,
// and a run without jump button or fireworks finishes all the same.
TEST_F(DriveTest, AVehicleAtRestPastTheTargetFinishesOnce) {
    struct Case {
        float x;
        Vec2 velocity;
        bool finished;
    };
    const Case cases[] = {
        {599, {0, 0}, false},      {602, {3, 0}, false},   {602, {0, 0}, true},
        {604.5f, {0.1f, 0}, true}, {606.5f, {8, 0}, true},
    };
    for (const Case& c : cases) {
        Engine fresh;
        start_statics_fresh();
        GameManager* gm = nullptr;
        fresh.register_scene("Rig", [&](Scene& s) {
            gm = &flat_world(s);
            GameObject& car = s.create("Car");
            car.set_tag("Car");
            car.transform().set_position({c.x, 2, 0});
            auto& rb = car.add_component<Rigidbody2D>();
            rb.set_gravity_scale(0);
            rb.set_velocity(c.velocity);
        });
        fresh.start("Rig");
        fresh.frame(kFrame);
        fresh.frame(kFrame);
        for (int i = 0; i < 5; ++i)
            gm->LevelFinishCheckPoint();
        EXPECT_EQ(gm->IsFinish, c.finished) << c.x;
        EXPECT_EQ(gm->finishes(), c.finished ? 1 : 0) << c.x;
        EXPECT_EQ(SmoothFollow2D::isGameOver, c.finished) << c.x;
    }
}

// The backdrop scene starts over when its vehicle reaches the end: once, however many
// physics steps report the finish before the scene changes.
TEST_F(DriveTest, TheBackdropStartsOverOnce) {
    int built = 0;
    GameManager* gm = nullptr;
    e.register_scene("Main_Page", [&](Scene& s) {
        ++built;
        gm = &flat_world(s);
        GameObject& car = s.create("Car");
        car.set_tag("Car");
        car.transform().set_position({610, 2, 0});
        car.add_component<Rigidbody2D>().set_gravity_scale(0);
    });
    e.start("Main_Page");
    e.frame(kFrame);
    e.frame(kFrame);
    ASSERT_EQ(built, 1);
    for (int i = 0; i < 10; ++i)
        gm->LevelFinishCheckPoint();
    e.frame(kFrame);
    EXPECT_EQ(built, 2);
    EXPECT_FALSE(gm->IsFinish);
}

// A pause makes every frame zero-length: nothing that follows the frame time divides by it.
TEST_F(DriveTest, APauseFreezesTheDriveWithoutBreakingTheCamera) {
    open("Snow_GamePlay");
    run(0.5);
    CarController* car = MultiPlayer_Controller::instance->playerCar.get();
    ASSERT_NE(car, nullptr);
    car->HoriTemp = 1;
    run(2);
    e.find("Pause_Btn")->send_message("Pausing");
    GameObject& cam = *e.find("Main Camera");
    Vec3 cam_at = cam.transform().position();
    Vec3 car_at = car->transform().position();
    float fuel = e.find("GameManager")->get_component<GameManager>()->TotalFuel;
    run(3);
    EXPECT_TRUE(std::isfinite(cam.transform().position().y));
    EXPECT_EQ(cam.transform().position(), cam_at);
    EXPECT_EQ(car->transform().position(), car_at);
    EXPECT_EQ(e.find("GameManager")->get_component<GameManager>()->TotalFuel, fuel);
    EXPECT_TRUE(e.find("Pause_Menu"));
    e.find("Pause_Btn")->send_message("Resume");
    run(1);
    EXPECT_GT(car->transform().position().x, car_at.x);
}

// ---------------------------------------------------------------- coins and hazards

// Only the vehicle's coin trigger collects a coin, and a coin pays once even when several
// of the vehicle's triggers reach it in one step; the coin text shows the kitchen balance
// the coin paid into.
TEST_F(DriveTest, CoinsPayOnceAndOnlyToTheVehicle) {
    CoinAdd_Controller* coin = nullptr;
    Text* shown = nullptr;
    e.register_scene("Rig", [&](Scene& s) {
        kit::camera(s);
        GameObject& c = s.create("Coin");
        c.transform().set_position({0, 0, 0});
        auto& zone = c.add_component<CircleCollider2D>();
        zone.set_radius(0.5f);
        zone.set_is_trigger(true);
        coin = &c.add_component<CoinAdd_Controller>();
        shown = &s.create("Coins_Text").add_component<Text>();
        coin->coinText = shown;
    });
    e.prefs().set_int(keys::TotalCoin, 40);
    e.prefs().set_int(keys::Coins, 7);
    e.start("Rig");
    // A falling stone passes through first: nothing.
    GameObject& stone = e.create_object("Stone");
    stone.transform().set_position({0, 2, 0});
    stone.add_component<CircleCollider2D>().set_radius(0.3f);
    stone.add_component<Rigidbody2D>();
    run(1);
    EXPECT_FALSE(coin->collected());
    EXPECT_EQ(e.prefs().get_int(keys::TotalCoin), 40);
    // The vehicle arrives with two triggers over the coin at once.
    GameObject& car = e.create_object("Body");
    car.transform().set_position({0, 0.2f, 0});
    car.add_component<Rigidbody2D>().set_gravity_scale(0);
    for (const char* part : {"CoinTrigger", "CoinTrigger"}) {
        GameObject& t = e.create_object(part, &car.transform());
        t.set_tag(kVehicleTrigger);
        auto& b = t.add_component<BoxCollider2D>();
        b.set_is_trigger(true);
    }
    run(0.2);
    EXPECT_TRUE(coin->collected());
    EXPECT_EQ(e.prefs().get_int(keys::TotalCoin), 41);
    EXPECT_EQ(shown->text, "41");
    EXPECT_EQ(Coin_Update::this_game_coins, 1);
    EXPECT_FALSE(coin->game_object().active_self());
}

// A crate is scratched by a firm knock and burst by a hard one; the limits themselves are
// the milder outcome.
TEST(CrateTest, KnocksByTheirSpeed) {
    struct Case {
        float speed;
        int outcome;
    };
    const Case cases[] = {{3, 0}, {10, 0}, {10.01f, 1}, {15, 1}, {15.01f, 2}, {40, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(BoxCollissio::knock(c.speed), c.outcome) << c.speed;
}

// Falling stones start when the vehicle drives in, once, and a route without a stone dropper
// just drives on.
TEST_F(DriveTest, StoneTriggersStartTheStonesOnceAndNeedADropper) {
    Stone_enter* gate = nullptr;
    e.register_scene("Rig", [&](Scene& s) {
        kit::camera(s);
        GameObject& g = kit::zone(s, {.name = "Stone_Trigger", .size = {1, 4}});
        gate = &g.add_component<Stone_enter>();
    });
    e.start("Rig");
    GameObject& car = e.create_object("Body");
    car.add_component<Rigidbody2D>().set_gravity_scale(0);
    GameObject& t = e.create_object("CoinTrigger", &car.transform());
    t.set_tag(kVehicleTrigger);
    t.add_component<BoxCollider2D>().set_is_trigger(true);
    run(0.2);
    EXPECT_FALSE(gate->game_object().get_component<BoxCollider2D>()->enabled());

    GameObject& dropper = e.create_object("Stone_Controller");
    GameObject& point = e.create_object("Point");
    point.transform().set_position({0, 10, 0});
    auto& c = dropper.add_component<Stone_Controller>();
    c.Point = &point;
    c.Stones.push_back({"Stone", [](Scene& s) -> GameObject& {
                            GameObject& o = s.create("Stone");
                            o.add_component<Stone_Handler>();
                            return o;
                        }});
    run(0.1);
    // Entering again changes nothing: the gate is closed.
    car.transform().set_position({30, 0, 0});
    run(0.2);
    car.transform().set_position({0, 0, 0});
    run(3);
    EXPECT_FALSE(c.IsStone);
    EXPECT_EQ(c.dropped(), 0);
}

// ---------------------------------------------------------------- the bubbles

// Each wave starts bubbles only from the spawn points after the first; with fewer than two
// points there is nowhere to start and the waves are skipped.
TEST_F(DriveTest, BubbleWavesNeedTwoSpawnPoints) {
    for (int points : {0, 1, 2}) {
        Engine fresh;
        game_test::Finger f{fresh};
        BubbleEffect* fx = nullptr;
        fresh.register_scene("Rig", [&](Scene& s) {
            kit::camera(s);
            GameObject& spawner = s.create("Spawner");
            fx = &spawner.add_component<BubbleEffect>();
            for (int i = 0; i < points; ++i) {
                GameObject& p = s.create("Point", &spawner.transform());
                p.transform().set_local_position({static_cast<float>(i * 4), 8, 0});
                fx->_SpawnPoint.emplace_back(&p);
            }
            fx->_Bubble_Pref.push_back({"Bubble", [](Scene& sc) -> GameObject& {
                                            GameObject& b = sc.create("Bubble");
                                            b.transform().set_position({0, -8, 0});
                                            return b;
                                        }});
        });
        fresh.start("Rig");
        f.run(1);
        EXPECT_EQ(fx->made(), points == 2 ? 1 : 0) << points;
        if (points == 2) {
            EXPECT_NEAR(fresh.find("Bubble_1")->transform().position().x, 4, 0.2f);
            f.run(BubbleEffect::kWavesFor + 1);
            EXPECT_EQ(fx->made(), 5) << "five waves of one bubble";
        }
    }
}

// A coin bubble pays one coin however often it is tapped in the second before it goes.
TEST_F(DriveTest, ACoinBubblePaysOnce) {
    int paid = 0;
    e.register_scene("Rig", [](Scene& s) {
        kit::camera(s);
        s.create("CoinBubble_1").add_component<BubbleBtn>();
    });
    e.start("Rig");
    coins::set_generate_handler([&](Vec3) { ++paid; });
    GameObject& b = *e.find("CoinBubble_1");
    for (int i = 0; i < 4; ++i) {
        b.send_message("OnClickCoinBubble");
        run(0.2);
    }
    EXPECT_EQ(paid, 1);
    run(1);
    EXPECT_EQ(e.find_any("CoinBubble_1"), nullptr);
}

// Next after the bubbles: home ends the order and drops what it carried; in an order run the
// order and the burger travel on to the judges, and while there are no judges yet the scene
// says so and stays.
TEST_F(DriveTest, NextEndsTheOrderAtHomeAndKeepsItForTheJudges) {
    for (int order_mode : {0, 1}) {
        Engine fresh;
        game_test::Finger f{fresh};
        start_statics_fresh();
        GameManager1::Instance()._G_Order_Mode = order_mode;
        bool hub_built = false;
        fresh.register_scene("0_0_Main_Scene", [&](Scene& s) {
            hub_built = true;
            kit::camera(s);
        });
        fresh.register_scene("Rig", [](Scene& s) {
            kit::camera(s);
            s.create("BubbleLoad").add_component<BubbleLoad>();
        });
        fresh.start("Rig");
        for (const char* kept : {"Donut_Controller", "All_Burger_Main_item"})
            fresh.dont_destroy_on_load(fresh.create_object(kept));
        f.run(0.1);
        fresh.find("BubbleLoad")->send_message("nextlevel");
        f.run(0.5);
        bool kept = fresh.find("Donut_Controller") && fresh.find("All_Burger_Main_item");
        EXPECT_EQ(kept, order_mode == 1) << order_mode;
        EXPECT_EQ(hub_built, order_mode == 0) << order_mode;
        EXPECT_EQ(fresh.active_scene().name(), order_mode == 0 ? "0_0_Main_Scene" : "Rig");
    }
}

// ---------------------------------------------------------------- the routes

// Every route is 600 units to the finish over ground a rear-wheel vehicle can climb, flat
// where it starts and where it stops.
TEST(RouteTest, RoutesAreDrivable) {
    for (const drive::RouteDef& r : drive::routes()) {
        EXPECT_LT(drive::steepest_slope(r), 0.45f) << r.scene;
        EXPECT_NEAR(r.height(0), 0, 1e-3f) << r.scene;
        EXPECT_NEAR(r.height(drive::kRouteLength + 6), 0, 1e-3f) << r.scene;
        std::vector<Vec2> line = drive::ground_line(r);
        EXPECT_LE(line.front().x, -20) << r.scene;
        EXPECT_GE(line.back().x, drive::kRouteLength + 40) << r.scene;
        for (const drive::HazardSpot& h : r.hazards)
            EXPECT_TRUE(h.x > 30 && h.x < drive::kRouteLength - 20) << r.scene << " " << h.x;
    }
}

}  // namespace
