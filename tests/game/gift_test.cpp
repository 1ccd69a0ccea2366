// The vehicle gift panel: what it offers, what a claim costs and that it is paid once, the
// rewarded video that gives the vehicle only when watched to the end, and the reward payouts.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/services/fake_services.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "game/kitchen/packing/Getreward.h"
#include "game/kitchen/packing/GiftScript.h"
#include "game/scenes/hub/gift_panel.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/session/fresh_start.h"
#include "game/shell/session/saved_keys.h"
#include "tests/game/finger.h"

using namespace engine;
using namespace game;

namespace {

// Stands in for the scene that hosts the panel: counts how often it is told the child left.
class GiftHost : public Component {
    SNACK_CLASS(GiftHost)
  public:
    int left = 0;
    void Gift_Done() { ++left; }
    static void describe(ClassBuilder<GiftHost>& b) { b.method("Gift_Done", &GiftHost::Gift_Done); }
};

struct Gift : game_test::StationTest {
    FakeServices& fakes = Services::install_fakes();
    GiftHost* host = nullptr;
    GiftScript* gift = nullptr;

    Gift() {
        start_statics_fresh();
        e.register_scene("Gift_Room", [this](Scene& s) {
            kit::camera(s);
            Transform& canvas = kit::canvas(s).transform();
            host = &s.create("Host").add_component<GiftHost>();
            gift =
                add_gift_panel(s, canvas,
                               {.host = &host->game_object(), .on_go = "Gift_Done", .price = 300})
                    .script;
        });
    }
    void open(int coins) {
        prefs().set_int(keys::TotalCoin, coins);
        e.start("Gift_Room");
        gift->Open_Panel();
        run(1.1);
    }
    // Taps box `i` (from 1) and waits for the vehicle and the buttons to be out.
    void pick(int i) {
        click("box" + std::to_string(i));
        run(3.5);
    }
    void click(const std::string& name) {
        Button* b = obj(name).get_component<Button>();
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    int coins() const { return prefs().get_int(keys::TotalCoin); }
};

TEST_F(Gift, TheFreeVehicleIsNeverOffered) {
    // Nothing is unlocked yet, not even vehicle 0's key: the gift still leaves it out.
    open(0);
    EXPECT_EQ(gift->Locked_cars.size(), 9u);
    std::set<std::string> offered;
    for (int round = 0; round < 40; ++round) {
        pick(1 + round % 4);
        ASSERT_FALSE(GiftScript::carName.empty());
        offered.insert(GiftScript::carName);
        EXPECT_TRUE(obj(GiftScript::carName).active_self());
        click("LATER");
        gift->Open_Panel();
    }
    EXPECT_EQ(offered.count("car0"), 0u);
    EXPECT_GT(offered.size(), 4u);  // the pick is random among the locked ones
}

TEST_F(Gift, AClaimPaysOnceAndUnlocksTheVehicle) {
    open(1000);
    pick(2);
    const std::string car = GiftScript::carName;
    click("clam");
    click("clam");  // a second tap, before the button has gone
    gift->clam_vehical();
    EXPECT_EQ(coins(), 700);
    EXPECT_EQ(prefs().get_int(car), 1);
    EXPECT_EQ(prefs().get_int(keys::box), 1);
    run(0.7);
    EXPECT_TRUE(obj("GO").active_self());
    EXPECT_FALSE(obj("clam").active_self());
    click("GO");
    EXPECT_EQ(host->left, 1);
    EXPECT_FALSE(obj("gift_panle").active_self());
    EXPECT_TRUE(GiftScript::carName.empty());
}

TEST_F(Gift, TooFewCoinsChangeNothing) {
    open(299);
    pick(3);
    const std::string car = GiftScript::carName;
    click("clam");
    EXPECT_EQ(coins(), 299);
    EXPECT_EQ(prefs().get_int(car), 0);
    EXPECT_FALSE(gift->claimed());
    // No thanks is the way out, and the host hears of it too.
    click("LATER");
    EXPECT_EQ(host->left, 1);
}

TEST_F(Gift, TheVideoGivesTheVehicleOnlyWhenWatchedToTheEnd) {
    open(1000);
    pick(1);
    const std::string car = GiftScript::carName;
    fakes.ads.set_next_rewarded(FakeAdvertising::Outcome::skip);
    click("clame");
    run(0.2);
    EXPECT_EQ(prefs().get_int(car), 0);
    click("clame");
    run(0.2);
    EXPECT_EQ(prefs().get_int(car), 1);
    EXPECT_TRUE(gift->claimed());
    // Had for the video, it is not sold for coins as well.
    gift->clam_vehical();
    EXPECT_EQ(coins(), 1000);
    run(0.7);
    EXPECT_TRUE(obj("GO").active_self());
}

TEST_F(Gift, WithEveryVehicleUnlockedTheBoxOpensOnNothingAndLetsTheChildGo) {
    for (int i = 0; i < 10; ++i)
        prefs().set_int(keys::car(i), 1);
    open(1000);
    EXPECT_TRUE(gift->Locked_cars.empty());
    pick(4);
    EXPECT_TRUE(GiftScript::carName.empty());
    gift->clam_vehical();
    EXPECT_EQ(coins(), 1000);
    EXPECT_TRUE(obj("LATER").active_self());
}

TEST_F(Gift, AVideoRewardWithNoVehicleOnShowWritesNoKey) {
    open(0);
    for (const char* stale : {"", "car0", "Main_Camera"}) {
        GiftScript::carName = stale;
        obj("clame").get_component<Getreward>()->Coin();
        EXPECT_FALSE(prefs().has_key(stale)) << stale;
    }
    EXPECT_EQ(prefs().get_int("car0"), 0);
}

struct Payout {
    int reward;
    int before;
    int after;
};

TEST_F(Gift, CoinRewardsHoldAtTheWalletsCap) {
    e.register_scene("Empty", [](Scene& s) { kit::camera(s); });
    e.start("Empty");
    auto& pay = e.active_scene().create("Reward").add_component<Getreward>();
    for (const Payout& p :
         {Payout{Getreward::DoubleCoins, 120, 240}, Payout{Getreward::DoubleCoins, 600000, 999999},
          Payout{Getreward::DoubleCoins, 999999, 999999},
          Payout{Getreward::TwentyCoins, 999990, 999999}, Payout{Getreward::TwentyCoins, 5, 25}}) {
        prefs().set_int(keys::TotalCoin, p.before);
        pay.RewardInteger = p.reward;
        pay.Coin();
        EXPECT_EQ(coins(), p.after) << p.reward << " from " << p.before;
    }
}

}  // namespace
