// The toy machines on their real scenes: freezing the controls behind overlapping pop-ups, the
// toy balance's prices (an equal balance buys), a released gift going back to being a gift,
// the grab button after an empty grab, the machine shop's pending request and its cancel, the
// toy shop's own panels, locked items opening only by their own kind, and prize numbers that
// are out of range.

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/button.h"
#include "engine/ui/toolkit_button.h"
#include "game/economy/LockedItem.h"
#include "game/economy/PopUpManager.h"
#include "game/economy/ShopManager.h"
#include "game/economy/control_freeze.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/shell/session/saved_keys.h"
#include "game/toys/MachineShop.h"
#include "game/toys/ShelveManager.h"
#include "game/toys/claw/ClawMachineHandler.h"
#include "game/toys/claw/ClawTrigger.h"
#include "tests/game/finger.h"

using namespace engine;
using namespace game;

namespace {

// ---------------------------------------------------------------- freezing

struct Switch {
    bool on;
    ControlFreeze::Control control() {
        return {[this] { return on; }, [this](bool v) { on = v; }};
    }
};

TEST(ControlFreezeTest, OverlappingPopUpsGiveEveryControlBackAsItWas) {
    Switch a{true}, b{false};
    std::vector<ControlFreeze::Control> list = {a.control(), b.control(), {}};
    ControlFreeze f;
    EXPECT_FALSE(f.release(list)) << "a release with nothing frozen changes nothing";
    EXPECT_TRUE(a.on);
    EXPECT_TRUE(f.freeze(list));
    EXPECT_FALSE(f.freeze(list)) << "the second freeze only counts";
    EXPECT_FALSE(a.on);
    EXPECT_FALSE(f.release(list));
    EXPECT_FALSE(a.on) << "still frozen by the first pop-up";
    EXPECT_TRUE(f.release(list));
    EXPECT_TRUE(a.on);
    EXPECT_FALSE(b.on) << "a control that was off before stays off";
    EXPECT_FALSE(f.release(list));
    EXPECT_TRUE(a.on);
}

// ---------------------------------------------------------------- a machine scene

struct Machine : game_test::StationTest {
    explicit Machine(int tutorial_done = 1) {
        for (const char* name : {"Machine5", "ClawMachineSelection", "ShopScene"})
            e.register_scene(name, SceneRegistry::all().at(name));
        e.register_scene("Mini_Games", [](Scene&) {});
        e.prefs().set_int(keys::StartToturial, tutorial_done);
        e.start("Machine5");
        run(8);  // the board, the gift drop and the play coins
    }
    ClawMachineHandler& claw() { return *ClawMachineHandler::Instance; }
    PopUpManager& popups() { return *PopUpManager::Instance; }
    bool grab_button_on() { return obj("button-1").get_component<ToolkitButton>()->enabled(); }
    void grab() {
        claw().OnClickPicToy();
        run(10);
    }
};

TEST_F(Machine, BoughtGrabsCostFortyAndAnEqualBalanceBuys) {
    struct Case {
        int coins, grabs_after, coins_after;
    };
    for (Case c : {Case{39, 15, 39}, Case{40, 17, 0}, Case{41, 19, 1}}) {
        e.prefs().set_int(keys::Coins, c.coins);
        claw().GiveClaw2MoveWithCoin();
        EXPECT_EQ(claw()._ClawMoveCount, c.grabs_after) << c.coins;
        EXPECT_EQ(e.prefs().get_int(keys::Coins), c.coins_after) << c.coins;
    }
}

TEST_F(Machine, AReleasedGiftIsAGiftAgainAndTheNextGrabTakesItsOwn) {
    for (int i = 0; i < 3; ++i) {
        grab();
        EXPECT_EQ(e.find_with_tag("PickBunny"), nullptr) << "after grab " << i + 1;
        EXPECT_FALSE(claw().busy());
        EXPECT_TRUE(grab_button_on());
    }
    EXPECT_EQ(claw()._ClawMoveCount, 12);
}

TEST_F(Machine, GrabsRunOutIntoOneShopAndTheButtonComesBackWhenItCloses) {
    claw()._ClawMoveCount = 0;
    claw().OnClickPicToy();
    EXPECT_TRUE(popups().shop_open());
    EXPECT_FALSE(grab_button_on());
    EXPECT_FALSE(obj("ShelfBtn").get_component<BoxCollider2D>()->enabled());
    // A second press and the shuffle shop change nothing while the grab shop is open.
    claw().OnClickPicToy();
    popups().OpenShuffleMoveShop_PopUp();
    EXPECT_FALSE(obj("ShufflePopUp").active_self());
    EXPECT_EQ(popups().freeze_depth(), 1);
    popups().ClosePopUp();
    popups().ClosePopUp();
    run(2.5);
    EXPECT_FALSE(obj("ClawMovePopUp").active_self());
    EXPECT_TRUE(grab_button_on());
    EXPECT_TRUE(obj("ShelfBtn").get_component<BoxCollider2D>()->enabled());
    EXPECT_EQ(popups().freeze_depth(), 0);
}

TEST_F(Machine, AnEmptyGrabLeavesTheButtonOnWhenNoShopCanOpen) {
    popups().OpenShuffleMoveShop_PopUp();
    claw()._ClawMoveCount = 0;
    claw().OnClickPicToy();
    EXPECT_FALSE(obj("ClawMovePopUp").active_self());
    EXPECT_TRUE(grab_button_on()) << "no shop opened, so nothing would give the button back";
}

TEST_F(Machine, AnOpenShelfHoldsTheControlsTillItCloses) {
    ShelveManager& shelf = *ShelveManager::Instance;
    shelf.OpenShop();
    shelf.OpenShop();  // a second opening records nothing new
    for (const char* name : {"button-1", "ShuffleBtn", "joystick", "handle1"})
        EXPECT_FALSE(obj(name).get_component<BoxCollider2D>()->enabled()) << name;
    shelf.CloseShop();
    shelf.CloseShop();
    run(1);
    EXPECT_FALSE(obj("ShelfPopUp").active_self());
    for (const char* name : {"ShelfBtn", "button-1", "ShuffleBtn", "joystick", "handle1"})
        EXPECT_TRUE(obj(name).get_component<BoxCollider2D>()->enabled()) << name;
    shelf.EnableBtn();  // a release with no freeze before it changes nothing
    EXPECT_TRUE(obj("ShuffleBtn").get_component<BoxCollider2D>()->enabled());
}

TEST_F(Machine, PrizeNumbersOutOfRangeChangeNothing) {
    ShelveManager& shelf = *ShelveManager::Instance;
    for (int n : {0, -1, 11, 1000})
        shelf.AddBunnyToShelve(n);
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(shelf.held(n), 0);
    shelf.AddBunnyToShelve(10);
    EXPECT_EQ(shelf.held(10), 1);
    EXPECT_EQ(e.prefs().get_int("M5_Gift10"), 1);
}

struct FirstVisit : Machine {
    FirstVisit() : Machine(0) {}
};

TEST_F(FirstVisit, TheWayOutStaysOpenAndTheShelfHintFollowsTheFirstGrab) {
    EXPECT_FALSE(grab_button_on()) << "the joystick comes first";
    EXPECT_TRUE(obj("Indicatore1").active_self());
    drag(obj("joystick"), obj("joystick").transform().position().xy() + Vec2{-1.2f, 0});
    EXPECT_TRUE(grab_button_on());
    EXPECT_TRUE(obj("HandleIndicator11").active_self());
    tap(obj("button-1"));
    run(10);
    EXPECT_TRUE(obj("Toturial").active_self());
    EXPECT_TRUE(obj("handle1").get_component<BoxCollider2D>()->enabled());
    obj("buket-back").get_component<Button>()->click();
    run(0.2);
    EXPECT_EQ(e.active_scene().name(), "ClawMachineSelection");
}

// ---------------------------------------------------------------- the toy shop

struct Shop : game_test::StationTest {
    Shop() {
        for (const char* name : {"ShopScene", "Machine3"})
            e.register_scene(name, SceneRegistry::all().at(name));
        for (const char* name :
             {"ClawMachineSelection", "Mini_Games", "Finger_Spinner", "Effects_Showcase"})
            e.register_scene(name, [](Scene&) {});
        e.start("ShopScene");
        run(2);
    }
    MachineShop& shop() { return *MachineShop::Instance; }
    bool usable(const char* name) { return obj(name).get_component<Button>()->enabled(); }
};

TEST_F(Shop, AnUnlockWithNothingPendingBuysNothing) {
    e.prefs().set_int(keys::Coins, 100);
    shop().OnClick_UnlockByCoin();
    shop().OnClickMachine(5);  // stores the number only
    shop().OnClick_UnlockByCoin();
    EXPECT_EQ(e.prefs().get_int(keys::Coins), 100);
    EXPECT_EQ(e.prefs().get_int(keys::GiftMachine), 0);
}

TEST_F(Shop, CancelLeavesTheMenuUsableAndAnEqualBalanceBuysTheMachine) {
    shop().OpenMachineShop();
    shop().OnClickMachine(3);
    EXPECT_TRUE(shop()._PopUpOpend);
    EXPECT_FALSE(usable("Machine_2"));
    shop().CloseAskBtn();
    run(1);
    EXPECT_FALSE(shop()._PopUpOpend);
    EXPECT_FALSE(obj("AskPopUp").active_self());
    for (const char* name : {"Machine_2", "Machine_3", "Machine_4", "MachineShopBtn", "PlayBtn"})
        EXPECT_TRUE(usable(name)) << name;
    e.prefs().set_int(keys::Coins, shop()._GiftMachineTotalCoin);
    shop().OnClickMachine(3);
    shop().OnClick_UnlockByCoin();
    EXPECT_EQ(e.prefs().get_int(keys::GiftMachine), 1);
    EXPECT_EQ(e.prefs().get_int(keys::Coins), 0);
    run(1.5);
    EXPECT_TRUE(usable("Machine_3"));
    shop().OnClickMachine(3);
    run(0.1);
    EXPECT_EQ(e.active_scene().name(), "Machine3");
}

TEST_F(Shop, TheUnlockShopOpenedTwiceStillGivesItsButtonsBack) {
    ShopManager& toy = *ShopManager::Instance;
    GameObject& a = e.create_object("PuppyA");
    GameObject& b = e.create_object("PuppyB");
    a.add_component<ToolkitButton>();
    b.add_component<ToolkitButton>().set_enabled(false);
    toy._Puppy = {&a, &b, &a};
    toy.OpenShop();
    toy.OpenShop();
    toy.OnClickShopCloseBtn();
    EXPECT_TRUE(a.get_component<ToolkitButton>()->enabled());
    EXPECT_FALSE(b.get_component<ToolkitButton>()->enabled());
    // One listed button, and the coin pop-up that takes nothing.
    toy._Buttons = {&obj("PlayBtn")};
    e.prefs().set_int(keys::Coins, 150);
    toy.OnClickBuyWithCoinBtn();
    EXPECT_EQ(e.prefs().get_int(keys::Coins), 150);
    e.prefs().set_int(keys::Coins, 0);
    toy.OnClickBuyWithCoinBtn();
    toy.CloseShopPanel();
    EXPECT_TRUE(usable("PlayBtn"));
}

TEST_F(Shop, LockedItemsOpenOnlyByTheirOwnKind) {
    LockedItem& coins = *obj("Lock_Spinner").get_component<LockedItem>();
    LockedItem& videos = *obj("Lock_Sparkles").get_component<LockedItem>();
    for (int i = 0; i < 5; ++i)
        coins.VideoWatched();
    EXPECT_FALSE(coins.unlocked()) << "a coin item is bought, not watched open";
    e.prefs().set_int(keys::TotalCoin, 1000);
    videos.OnClickUnlockSceneByCoin();
    EXPECT_FALSE(videos.unlocked()) << "a video item is not for sale, whatever its price";
    EXPECT_EQ(e.prefs().get_int(keys::TotalCoin), 1000);
    e.prefs().set_int(keys::TotalCoin, coins._TotalCoinForUnlock);
    coins.OnClickUnlockSceneByCoin();
    EXPECT_TRUE(coins.unlocked()) << "an equal balance buys";
    for (int left : {2, 1, 0}) {
        EXPECT_FALSE(videos.unlocked());
        videos.VideoWatched();
        EXPECT_EQ(videos.videos_left(), left);
    }
    EXPECT_TRUE(videos.unlocked());
}

}  // namespace
