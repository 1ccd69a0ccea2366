// The hub and the packing scene as they are built: what the kitchen reads from the hub with
// no hub in sight, the hub's modes and its gift on the first visits, the pass counter, and
// the packing scene's start, its refusals and its Go that fails cleanly while the road is
// not built.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/services/fake_services.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "game/kitchen/packing/GiftScript.h"
#include "game/kitchen/packing/Packing_script.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/shell/menus/MianScene_script.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/fresh_start.h"
#include "game/shell/session/saved_keys.h"
#include "tests/game/finger.h"

using namespace engine;
using namespace game;

namespace {

// Starts the hub and the packing scene from their registered builders and checks the saved
// preferences, the statics and the objects on show after each step. The first test runs with no
// engine at all; the Hub fixture registers the two scenes plus empty ones for where the hub leads,
// and Packing builds on it. Whatever a scene reacts to as it starts is saved before e.start, and a
// short run follows so that its start logic is over before anything is read.
TEST(HubData, TheLevelListAndPricesNeedNoHub) {
    // Read before any engine or hub exists, as the kitchen does in a level started elsewhere.
    ASSERT_EQ(MianScene_script::Level_To_Load.size(), MianScene_script::level_amount_val.size());
    EXPECT_EQ(MianScene_script::Level_To_Load.front(), "6_Burger_Topping");
    EXPECT_EQ(MianScene_script::level_amount_val.front(), 0);
    EXPECT_FALSE(MianScene_script::ins);
}

struct Hub : game_test::StationTest {
    FakeServices& fakes = Services::install_fakes();
    Hub() {
        start_statics_fresh();
        for (const char* name : {"0_0_Main_Scene", "PackingScene"})
            e.register_scene(name, SceneRegistry::all().at(name));
        // Empty destinations let a test leave the hub without building the kitchen: only the
        // scene's name, or the hub being gone, is looked at.
        e.register_scene("Order_Scene", [](Scene&) {});
        e.register_scene("6_Burger_Topping", [](Scene&) {});
        audio().clips().add("Ring", 1.0);
    }
    void click(const std::string& name) {
        Button* b = obj(name).get_component<Button>();
        // ASSERT leaves only this helper, so after a missing button the calling test still goes
        // on.
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
};

TEST_F(Hub, InsIsTheLiveHubOnly) {
    e.start("0_0_Main_Scene");
    run(0.1);
    EXPECT_TRUE(MianScene_script::ins);
    e.start("6_Burger_Topping");
    run(0.1);
    EXPECT_FALSE(MianScene_script::ins);  // cleared with the hub, never left dangling
}

TEST_F(Hub, TheGiftWaitsOnlyUntilThePhoneIsFirstAnswered) {
    // The same scene is started twice with only the saved flag changed, so the second round also
    // shows that a restarted hub reads the flag anew.
    for (int answered : {0, 1}) {
        prefs().set_int(keys::CarTo_pop, answered);
        e.start("0_0_Main_Scene");
        run(1.5);
        EXPECT_EQ(obj("gift_panle").active_self(), answered == 0) << answered;
        EXPECT_EQ(MianScene_script::ins->ring->is_playing(), answered == 1) << answered;
    }
    // Leaving the gift sets the phone ringing.
    prefs().set_int(keys::CarTo_pop, 0);
    // The loop ended with the flag at 1, under which no gift opens, hence the 0 saved again before
    // this start.
    e.start("0_0_Main_Scene");
    run(1.5);
    MianScene_script::ins->gift->NoThanks_func();
    EXPECT_TRUE(MianScene_script::ins->ring->is_playing());
}

// A threshold, not a match on 2: a saved 1 stays 1, while 2, 3 and 7 all become 0 as the hub
// starts.
TEST_F(Hub, PassesSinceTheLastGiftStartAgainFromTwoOn) {
    struct Case {
        int saved;
        int after;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{3, 0}, Case{7, 0}}) {
        prefs().set_int(keys::random_unlock, c.saved);
        e.start("0_0_Main_Scene");
        run(0.1);
        EXPECT_EQ(prefs().get_int(keys::random_unlock), c.after) << c.saved;
    }
}

TEST_F(Hub, OrderModeAndLevelModeNeverHoldTogether) {
    prefs().set_int(keys::CarTo_pop, 1);
    GameManager1& gm = GameManager1::Instance();
    e.start("0_0_Main_Scene");
    run(0.1);
    // Set by hand, so that the 0 read below is a change made by order_Mode and not a value that
    // was there already.
    gm._G_Level_Scene = 1;
    MianScene_script::ins->order_Mode();
    EXPECT_EQ(gm._G_Order_Mode, 1);
    EXPECT_EQ(gm._G_Level_Scene, 0);
    run(0.1);
    EXPECT_EQ(e.active_scene().name(), "Order_Scene");

    // order_Mode left for another scene and ins went with the hub, so the hub has to be started
    // again before the switch the other way is tried.
    e.start("0_0_Main_Scene");
    run(0.1);
    MianScene_script::ins->Play_scene();
    EXPECT_EQ(gm._G_Order_Mode, 0);
    EXPECT_EQ(gm._G_Level_Scene, 1);
}

TEST_F(Hub, TheGarageShowsWhatIsUnlockedAndALockedRoadIsRefused) {
    prefs().set_int(keys::CarTo_pop, 1);
    prefs().set_int(keys::car(4), 1);
    e.start("0_0_Main_Scene");
    run(0.1);
    MianScene_script& hub = *MianScene_script::ins;
    EXPECT_EQ(hub.cars_to_popup.size(), 8u);  // vehicles 1 … 9 but the unlocked 4
    hub.OpenCarSelection();
    // No key is saved here for vehicle 0, yet it shows no lock; 4 is open through the key saved
    // above.
    for (int i : {0, 4})
        EXPECT_FALSE(obj("Hub_Car_Lock_" + std::to_string(i)).active_self()) << i;
    EXPECT_TRUE(obj("Hub_Car_Lock_5").active_self());
    hub.CarSelection(5);  // locked: nothing
    EXPECT_EQ(prefs().get_int(keys::SelectedCar), 0);
    hub.CarSelection(4);
    EXPECT_EQ(prefs().get_int(keys::SelectedCar), 4);
    // Refused while city_unlock is not saved. The same call is accepted right after the key is
    // set, with no restart, so the lock is read at the moment of choosing.
    hub.Enviroment_selection(2);
    EXPECT_EQ(prefs().get_int(keys::envir), 0);
    prefs().set_int(keys::city_unlock, 1);
    hub.Enviroment_selection(2);
    EXPECT_EQ(prefs().get_int(keys::envir), 2);
}

struct Packing : Hub {
    Packing_script* start_packing() {
        e.start("PackingScene");
        run(0.2);
        return Packing_script::ins.get();
    }
};

TEST_F(Packing, AFreshStartHasTheFreeVehicleChosenAndNoBoxClaimed) {
    // Saved as claimed beforehand, so that the 0 below proves the start itself clears it.
    prefs().set_int(keys::box, 1);
    Packing_script* p = start_packing();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(prefs().get_int(keys::car(0)), 1);
    EXPECT_EQ(prefs().get_int(keys::box), 0);
    EXPECT_TRUE(obj("Pack_Car_Tick_0").active_self());
    EXPECT_TRUE(obj("Snow_Lock").active_self());
    EXPECT_TRUE(obj("btn_box").active_self());
}

TEST_F(Packing, WithEveryVehicleUnlockedNoVideoIsOffered) {
    for (int i = 0; i < 10; ++i)
        prefs().set_int(keys::car(i), 1);
    start_packing();
    EXPECT_FALSE(obj("watchVedioBtn").active_self());
}

TEST_F(Packing, TooFewCoinsBuyNothingAndOfferTheVideo) {
    prefs().set_int(keys::TotalCoin, 299);
    Packing_script* p = start_packing();
    p->CarSelection(2);
    EXPECT_TRUE(obj("watchVediopanle").active_self());
    EXPECT_FALSE(obj("car_Unlock_panle").active_self());
    // Called directly, past the unlock panel that stayed closed: the purchase has to check the
    // coins itself.
    p->Buy_Car();
    EXPECT_EQ(prefs().get_int(keys::car(2)), 0);
    EXPECT_EQ(prefs().get_int(keys::TotalCoin), 299);
    EXPECT_EQ(Packing_script::car_no, 0);
}

TEST_F(Packing, EachRouteHasItsRoadAndAnUnbuiltOneLeavesTheChildHere) {
    EXPECT_EQ(Packing_script::drive_scene(0), "Forest_GamePlay");
    EXPECT_EQ(Packing_script::drive_scene(1), "Snow_GamePlay");
    EXPECT_EQ(Packing_script::drive_scene(2), "City_GamePlay");
    Packing_script* p = start_packing();
    // The child's own order, a box, the ribbon bar, then a ribbon, with time after the box and the
    // ribbon before Go.
    p->Select_Box(0);
    run(2.2);
    p->Active_riban_bar();
    p->Ribine_funcion(1);
    run(1.2);
    p->LoadNext_scene();
    run(0.3);
    EXPECT_EQ(e.active_scene().name(), "PackingScene");
    EXPECT_FALSE(obj("Loading_Panel").active_self());
    // Built, the road is reached through the loading panel.
    e.register_scene("Forest_GamePlay", [](Scene&) {});
    // The same call again: the refusal before must not leave anything behind that blocks a later
    // Go.
    p->LoadNext_scene();
    run(0.3);
    EXPECT_TRUE(obj("Loading_Panel").active_self());
}

TEST_F(Packing, TheGiftHereAsksThePackingPrice) {
    Packing_script* p = start_packing();
    // Changed after the start, so the gift has to follow the scene's price and not one fixed when
    // it was built.
    p->price_to_unlock = 120;
    EXPECT_EQ(p->gift->price(), 120);
}

}  // namespace
