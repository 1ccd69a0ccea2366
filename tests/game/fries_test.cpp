// The fries station, on its real scene: each step takes only its own piece, and only once; the
// fryer waits for its bar, the tray for the fried basket; the salt needs enough shaking however it
// comes; the full box is kept with every fry when the round moves on; the back key leaves like the
// home button.

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "game/effects/FillUp.h"
#include "game/interaction/Bottle_Drag_Burger.h"
#include "game/kitchen/fries/Fries_Box_Coll.h"
#include "game/kitchen/fries/Fries_Making_Main.h"
#include "game/kitchen/fries/Fries_Tray_Coll.h"
#include "game/kitchen/fries/Fryer_Coll.h"
#include "game/kitchen/fries/Potato_Cutter.h"
#include "game/kitchen/fries/Salt_Shaker_Hold.h"
#include "game/kitchen/station_steps.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/shell/session/GameManager1.h"
#include "tests/game/finger.h"

using namespace engine;
using namespace game;

namespace {

using game_test::kFrame;

// Each test starts from a freshly loaded station scene, fetches scripts and colliders by object
// name, and calls the trigger and mouse handlers directly instead of dragging pieces there. It
// then steps the virtual clock so that whatever a handler started can play out, and reads the
// state left behind. Since no test relies on another, each one switches on for itself the pieces
// that an earlier step would have revealed.
struct Fries : game_test::StationTest {
    Fries() {
        e.register_scene("1_Fries_Making", SceneRegistry::all().at("1_Fries_Making"));
        // The two scenes the station can leave for are registered empty, so a test can tell which
        // one became active without building either.
        for (const char* next : {"1_Machine_Selection", "0_0_Main_Scene"})
            e.register_scene(next, [](Scene&) {});
        e.start("1_Fries_Making");
        run(0.1);
    }
    // Runs before the base class destroys the engine. The round state is reached through a static
    // Instance(), so a flag set in one test, such as _G_Burger_Scene = 1, is cleared here before
    // the next.
    ~Fries() override {
        GameManager1& gm = GameManager1::Instance();
        gm.is_old_position = {};
        gm.clear_round_flags();
    }
    // The lookup also finds hidden objects, so a handler can be given a piece that is not on show.
    // The object must exist and carry a Collider2D.
    Collider2D& box_of(const std::string& name) { return *obj(name).get_component<Collider2D>(); }
    template <class T>
    T& script(const std::string& name) {
        return *obj(name).get_component<T>();
    }
};

TEST_F(Fries, TheCutterTakesEachPotatoOnceAndOpensTheBasketAfterTheLast) {
    auto& cutter = script<Potato_Cutter>("Cutter_Coll");
    cutter.on_trigger_enter_2d(box_of("Fry_Basket"));  // not a potato
    run(1);
    EXPECT_EQ(cutter.cut, 0);

    // The same potato passing over the cutter twice is cut once.
    cutter.on_trigger_enter_2d(box_of("Potato_1"));
    // No frame runs between these two calls, so the repeat arrives while the first cut is still
    // under way. The third call comes a second later, after the cut. All three together must count
    // as one.
    cutter.on_trigger_enter_2d(box_of("Potato_1"));
    run(1);
    cutter.on_trigger_enter_2d(box_of("Potato_1"));
    run(1);
    EXPECT_EQ(cutter.cut, 1);
    EXPECT_TRUE(obj("Basket_Sticks_1").active_self());
    EXPECT_FALSE(obj("Basket_Sticks_2").active_self());
    EXPECT_EQ(obj("Potato_1").get_component<Bottle_Drag_Burger>(), nullptr);
    EXPECT_FALSE(station::box_on(&obj("Fry_Basket"))) << "one potato is still to cut";
    EXPECT_FALSE(obj("Basket_Indi").active_self());

    cutter.on_trigger_enter_2d(box_of("Potato_2"));
    run(1);
    EXPECT_EQ(cutter.cut, 2);
    EXPECT_TRUE(obj("Basket_Sticks_2").active_self());
    EXPECT_TRUE(station::box_on(&obj("Fry_Basket")));
    EXPECT_TRUE(obj("Basket_Indi").active_self());
    EXPECT_FALSE(obj("Potato_Indi").active_self());
}

TEST_F(Fries, TheBasketFriesUntilTheBarIsFullAndGoesInOnce) {
    auto& fryer = script<Fryer_Coll>("Fryer_Coll");
    fryer.on_trigger_enter_2d(box_of("Potato_1"));
    run(0.5);
    EXPECT_FALSE(fryer.frying);
    EXPECT_FALSE(obj("Basket_In_Oil").active_self());

    fryer.on_trigger_enter_2d(box_of("Fry_Basket"));
    run(0.5);
    ASSERT_TRUE(fryer.frying);
    // The basket is two objects: the raw one is hidden as the one in the oil appears, so the later
    // checks look at Basket_In_Oil.
    EXPECT_FALSE(obj("Fry_Basket").active_self());
    EXPECT_TRUE(obj("Basket_In_Oil").active_self());
    EXPECT_TRUE(obj("Fry_Bar").active_self());

    // The bar held just short of full: the sticks stay in as long as it takes.
    script<FillUp>("Fry_Bar_Fill").set_enabled(false);
    // FillUp has to be off first: at 0.005 a frame it would carry 0.99 to full in two frames. The
    // ten seconds that follow are 600 frames, three times what a whole fill takes, so only the
    // bar's level can end the frying.
    auto& fill = script<Image>("Fry_Bar_Fill");
    fill.set_fill_amount(0.99f);
    run(10);
    EXPECT_TRUE(fryer.frying);
    EXPECT_FALSE(fryer.fried);
    EXPECT_TRUE(obj("Oil_Raw_Sticks").active_self());
    EXPECT_FALSE(station::box_on(&obj("Basket_In_Oil")));

    fill.set_fill_amount(1);
    run(0.1);
    EXPECT_TRUE(fryer.fried);
    EXPECT_FALSE(obj("Oil_Raw_Sticks").active_self());
    EXPECT_TRUE(obj("Oil_Golden_Sticks").active_self());
    // The sticks change colour within 0.1 s of the bar filling, but the bar is hidden and the
    // basket freed a little later, so those checks need this extra wait.
    run(0.6);
    EXPECT_FALSE(obj("Fry_Bar").active_self());
    EXPECT_TRUE(station::box_on(&obj("Basket_In_Oil")));
    EXPECT_TRUE(obj("Oil_Basket_Indi").active_self());

    // Brought back over the oil, the basket does not start a second frying.
    fryer.on_trigger_enter_2d(box_of("Fry_Basket"));
    run(0.5);
    EXPECT_FALSE(fryer.frying);
    EXPECT_FALSE(obj("Fry_Bar").active_self());
}

TEST_F(Fries, TheTrayTakesOnlyTheFriedBasketAndSendsItBackEmpty) {
    auto& tray = script<Fries_Tray_Coll>("Tray_Coll");
    GameObject& basket = obj("Basket_In_Oil");
    basket.set_active(true);
    // Taken before the basket is moved onto the tray, because the tray must send it back to
    // exactly this spot.
    Vec3 rest = basket.transform().position();
    tray.on_trigger_enter_2d(box_of("Fry_Basket"));  // the raw one, still under the cutter
    run(2);
    EXPECT_FALSE(tray.emptied);
    EXPECT_FALSE(obj("Tray_Fries").active_self());

    basket.transform().set_position(obj("Tray_Coll").transform().position());
    tray.on_trigger_enter_2d(box_of("Basket_In_Oil"));
    tray.on_trigger_enter_2d(box_of("Basket_In_Oil"));
    run(2.5);
    EXPECT_TRUE(tray.emptied);
    EXPECT_TRUE(obj("Tray_Fries").active_self());
    EXPECT_FALSE(obj("Oil_Golden_Sticks").active_self());
    EXPECT_EQ(basket.get_component<Bottle_Drag_Burger>(), nullptr);
    EXPECT_EQ(basket.transform().position(), rest);
    EXPECT_NEAR(basket.transform().local_euler_angles().z, 0, 1e-3f);
    EXPECT_EQ(obj("Salt_Shaker").transform().position(), tray.Salt_At);
    EXPECT_TRUE(station::box_on(&obj("Salt_Shaker")));
    EXPECT_FALSE(station::box_on(&obj("Tray_Fries"))) << "salted first";
}

// Presses of the shaker: how long each is held, and the wait after it.
struct SaltCase {
    const char* what;
    int presses;
    double held, gap;
    // A press counts for at least 0.4 s, and the total stops at 1.5. One second held gives 1.0,
    // not 1.4; four taps would come to 1.6 but end at 1.5, which is also the point where the tray
    // is salted.
    float shaken;  // seconds of shaking it comes to
    bool salted;
};

TEST_F(Fries, SaltNeedsEnoughShakingHoweverThePressesCome) {
    const SaltCase cases[] = {
        {"a tap shakes a little", 1, 0, 1, 0.4f, false},
        {"held a second, then let go", 1, 1, 1, 1.0f, false},
        {"taps add up", 4, 0, 0.6, 1.5f, true},
        {"held long enough", 1, 2, 0.5, 1.5f, true},
    };
    for (const SaltCase& c : cases) {
        // Shaking adds up from press to press, so each case reloads the scene to start from zero,
        // and looks its objects up again afterwards.
        e.load_scene("1_Fries_Making");
        run(0.1);
        GameObject& shaker = obj("Salt_Shaker");
        shaker.set_active(true);
        auto& salt = *shaker.get_component<Salt_Shaker_Hold>();
        for (int i = 0; i < c.presses; ++i) {
            salt.on_mouse_down();
            // With a hold of 0 this runs no frame at all, so the shaker is pressed and released
            // within the same frame.
            run(c.held);
            salt.on_mouse_up();
            run(c.gap);
        }
        EXPECT_NEAR(salt.shaken, c.shaken, 3 * kFrame) << c.what;
        EXPECT_EQ(salt.salted, c.salted) << c.what;
        EXPECT_EQ(obj("Salt_Indi").active_self(), !c.salted) << c.what;
        run(1.5);
        EXPECT_EQ(obj("Fries_Box").active_self(), c.salted) << c.what;
        EXPECT_EQ(station::box_on(&obj("Tray_Fries")), c.salted) << c.what;
        EXPECT_NEAR(shaker.transform().local_euler_angles().z, 0, 1e-3f) << c.what;
    }
    // Salted, the shaker no longer shakes.
    GameObject& shaker = obj("Salt_Shaker");
    // The scene of the last case is still loaded here, so the table has to end with a case that
    // comes out salted.
    shaker.set_active(true);
    auto& salt = *shaker.get_component<Salt_Shaker_Hold>();
    float before = salt.shaken;
    salt.on_mouse_down();
    run(0.5);
    EXPECT_FLOAT_EQ(salt.shaken, before);
}

TEST_F(Fries, TheBoxFillsOnceAndTravelsOnWithEveryFry) {
    obj("Tray_Fries").set_active(true);
    GameObject& box = obj("Fries_Box");
    box.set_active(true);
    auto& boxing = *box.get_component<Fries_Box_Coll>();
    boxing.on_trigger_enter_2d(box_of("Basket_In_Oil"));  // not the heap
    run(1);
    EXPECT_FALSE(boxing.filled);

    boxing.on_trigger_enter_2d(box_of("Tray_Fries"));
    boxing.on_trigger_enter_2d(box_of("Tray_Fries"));
    run(3);
    EXPECT_TRUE(boxing.filled);
    EXPECT_FALSE(obj("Tray_Fries").active_self());
    for (const auto& fry : boxing.Box_Fries)
        EXPECT_TRUE(fry->active_self()) << fry->name();
    auto& main = script<Fries_Making_Main>("Fries_Making_Main");
    EXPECT_TRUE(main.finished);
    EXPECT_FLOAT_EQ(station::anchored_x(main.Next_Btn.get()), -30);

    // The finish button: the box goes up out of view and along, and the burger is next.
    ASSERT_TRUE(obj("Next_Btn").send_message("Next_Btn_Dont_Destroy_Fries"));
    // Long enough for the box to travel out of view and for the next scene to load.
    run(2);
    EXPECT_EQ(e.active_scene().name(), "1_Machine_Selection");
    EXPECT_EQ(GameManager1::Instance()._G_Fries_Scene, 1);
    GameObject* kept = e.find_any("Fries_Box");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->transform().local_position(), (Vec3{0, 15, 0}));
    std::vector<GameObject*> dish = e.find_all_with_tag("Fries");
    // The tag must find the box itself plus each of its fries. Reading boxing after the scene
    // change works only because the box was kept.
    EXPECT_EQ(dish.size(), 1 + boxing.Box_Fries.size());
    for (GameObject* part : dish) {
        auto* deep = part->get_component<BoxCollider>();
        // Each kept part carries a 3D box, 10 deep, alongside its 2D one.
        ASSERT_NE(deep, nullptr) << part->name();
        EXPECT_FLOAT_EQ(deep->size.z, 10) << part->name();
        EXPECT_NE(part->get_component<BoxCollider2D>(), nullptr) << part->name();
    }
}

TEST_F(Fries, TheBackKeyLeavesAndDropsTheRound) {
    // Set to 1 beforehand, so that finding 0 at the end shows that leaving cleared it.
    GameManager1::Instance()._G_Burger_Scene = 1;
    Input::push(InputEvent::key_down(Key::escape));
    e.frame(kFrame);
    Input::push(InputEvent::key_up(Key::escape));
    run(0.5);
    EXPECT_EQ(e.active_scene().name(), "0_0_Main_Scene");
    EXPECT_EQ(GameManager1::Instance()._G_Burger_Scene, 0);
}

}  // namespace
