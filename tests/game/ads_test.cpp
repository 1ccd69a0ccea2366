#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/services/fake_services.h"
#include "engine/services/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/AdsGame.h"
#include "game/services/CheckConnections.h"
#include "game/services/LoadScreenWithNativeAd_Zr.h"
#include "game/services/LoadingAdCaller.h"
#include "game/services/RewardedAdAdapter.h"

namespace {

using engine::FakeAdvertising;
using engine::GameObject;
using Outcome = FakeAdvertising::Outcome;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kSlack = 3 * kFrame;  // timing checks allow a few frames either side

// Stands in for the scripts whose operations a scene binds to the end of a video.
class Prize : public engine::Component {
    SNACK_CLASS(Prize)
  public:
    std::string paid;
    void Coins() { paid += "coins "; }
    void Moves(int n) { paid += "moves" + std::to_string(n) + " "; }

    static void describe(engine::ClassBuilder<Prize>& b) {
        b.method("Coins", &Prize::Coins).method("Moves", &Prize::Moves);
    }
};

struct AdsTest : ::testing::Test {
    engine::Engine e;
    engine::FakeServices& fakes = engine::Services::install_fakes();

    AdsTest() {
        e.register_scene("Here", [](engine::Scene&) {});
        e.start("Here");
    }

    void seconds(double s) {
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i)
            e.frame(kFrame);
    }
    template <class T>
    T& script(const std::string& name) {
        return e.create_object(name).add_component<T>();
    }
    std::size_t shown(const std::string& line) const { return fakes.log.count(line); }

    game::RewardedAdAdapter& watch_button(Prize& prize) {
        auto& a = script<game::RewardedAdAdapter>("WatchVideo");
        a.PlacementName = "DoubleCoins";
        a.bind(prize.game_object(), "Coins");
        a.bind(prize.game_object(), "Moves", 5);
        return a;
    }
};

// ---------------------------------------------------------------- rewarded videos

struct RewardCase {
    Outcome outcome;
    const char* paid;
};
void PrintTo(const RewardCase& c, std::ostream* os) {
    const char* names[] = {"complete", "skip", "fail"};
    *os << names[static_cast<int>(c.outcome)];
}

class RewardedOutcome : public AdsTest, public ::testing::WithParamInterface<RewardCase> {};

// The reward arrives with the service's report (a frame later), every bound handler in order;
// anything but a finished video pays nothing, then or later.
TEST_P(RewardedOutcome, PaysOnlyForAFinishedVideo) {
    auto& prize = script<Prize>("Wallet");
    auto& adapter = watch_button(prize);
    fakes.ads.set_next_rewarded(GetParam().outcome);

    adapter.CallRewardedAd();
    EXPECT_EQ(shown("rewarded DoubleCoins"), 1u);
    EXPECT_EQ(prize.paid, "");
    seconds(1);
    EXPECT_EQ(prize.paid, GetParam().paid);
}

INSTANTIATE_TEST_SUITE_P(Ads, RewardedOutcome,
                         ::testing::Values(RewardCase{Outcome::complete, "coins moves5 "},
                                           RewardCase{Outcome::skip, ""},
                                           RewardCase{Outcome::fail, ""}));

// A skipped video does not spoil the next one; a button with no handlers is harmless.
TEST_F(AdsTest, SkipThenCompletePaysOnce) {
    auto& prize = script<Prize>("Wallet");
    auto& adapter = watch_button(prize);
    auto& bare = script<game::RewardedAdAdapter>("BareButton");
    bare.PlacementName = "Nothing";

    fakes.ads.set_next_rewarded(Outcome::skip);
    adapter.CallRewardedAd();
    seconds(0.5);
    adapter.CallRewardedAd();
    seconds(0.5);
    bare.CallRewardedAd();
    seconds(0.5);
    EXPECT_EQ(prize.paid, "coins moves5 ");
    EXPECT_EQ(shown("rewarded Nothing"), 1u);
}

// The video may finish after its button is gone (scene left): nobody is paid, nothing breaks;
// a bound target that is gone is skipped with a warning.
TEST_F(AdsTest, VideoEndingAfterItsButtonOrTargetIsGonePaysNothing) {
    auto& prize = script<Prize>("Wallet");
    auto& adapter = watch_button(prize);
    adapter.invoke("CallRewardedAd", 0);  // asked for in a frame that also removes the button
    e.destroy(adapter.game_object());
    seconds(0.5);
    EXPECT_EQ(shown("rewarded DoubleCoins"), 1u);
    EXPECT_EQ(prize.paid, "");

    auto& again = watch_button(prize);
    auto& other = script<Prize>("OtherWallet");
    again.bind(other.game_object(), "Coins");
    again.invoke("CallRewardedAd", 0);
    e.destroy(prize.game_object());
    seconds(0.5);
    EXPECT_EQ(other.paid, "coins ");
}

// ---------------------------------------------------------------- placements

struct PlacementCase {
    const char* name;
    std::function<void(AdsTest&)> begin;
    double due;  // seconds from the start until the advert is asked for
    const char* line;
};
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class Placement : public AdsTest, public ::testing::WithParamInterface<PlacementCase> {};

// Each script asks for its advert under its own name, at its own moment, and only once.
TEST_P(Placement, AskedForOnTime) {
    const PlacementCase& c = GetParam();
    c.begin(*this);
    seconds(c.due - kSlack);
    EXPECT_EQ(shown(c.line), 0u);
    seconds(2 * kSlack);
    EXPECT_EQ(shown(c.line), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, Placement,
    ::testing::Values(
        // One second of play, then three of countdown.
        PlacementCase{"timed", [](AdsTest& f) { f.script<game::AdsGame>("Ads").duration = 1; }, 4.0,
                      "interstitial AdsGame"},
        PlacementCase{"faded",
                      [](AdsTest& f) { f.script<game::LoadingAdCaller>("Fader").LoadingAd(); }, 1.5,
                      "interstitial loadingw8"},
        PlacementCase{"rewarded",
                      [](AdsTest& f) {
                          auto& a = f.script<game::RewardedAdAdapter>("Watch");
                          a.PlacementName = "UnlockTruck";
                          a.invoke("CallRewardedAd", 0.5);  // a tap half a second in
                      },
                      0.5, "rewarded UnlockTruck"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// ---------------------------------------------------------------- timed interstitial

struct TimedAd {
    GameObject* panel;
    engine::Text* text;
    game::AdsGame* ads;
};

TimedAd timed_ad(AdsTest& t, int duration) {
    GameObject& panel = t.e.create_object("AdPanel");
    auto& text = t.e.create_object("AdText", &panel.transform()).add_component<engine::Text>();
    auto& ads = t.script<game::AdsGame>("Ads");
    ads.adPanel = &panel;
    ads.adText = &text;
    ads.duration = duration;
    return {&panel, &text, &ads};
}

// Play freezes when the timer passes the duration; the countdown runs on real time with the
// game frozen, then play resumes with the advert and the timer starts over.
TEST_F(AdsTest, TimedInterstitialFreezesCountsDownAndResumes) {
    TimedAd ad = timed_ad(*this, 2);
    EXPECT_TRUE(fakes.ads.banner_visible());
    e.frame(kFrame);
    EXPECT_FALSE(ad.panel->active_self());

    seconds(2 - kSlack);
    EXPECT_EQ(e.time().time_scale, 1);
    seconds(2 * kSlack);
    EXPECT_EQ(e.time().time_scale, 0);
    EXPECT_TRUE(ad.panel->active_self());
    EXPECT_EQ(ad.text->text, " Loading Ad in 3");
    const double frozen_at = e.time().time;

    seconds(1);
    EXPECT_EQ(ad.text->text, " Loading Ad in 2");
    seconds(1);
    EXPECT_EQ(ad.text->text, " Loading Ad in 1");
    EXPECT_EQ(e.time().time, frozen_at);
    EXPECT_EQ(shown("interstitial AdsGame"), 0u);
    seconds(1);
    EXPECT_FALSE(ad.panel->active_self());
    EXPECT_EQ(e.time().time_scale, 1);
    EXPECT_EQ(shown("interstitial AdsGame"), 1u);

    // The next round counts a full duration again.
    seconds(2 - 2 * kSlack);
    EXPECT_EQ(e.time().time_scale, 1);
    seconds(4 * kSlack);
    EXPECT_EQ(e.time().time_scale, 0);
}

// With no duration the very first tick starts the countdown.
TEST_F(AdsTest, ZeroDurationCountsDownAtOnce) {
    TimedAd ad = timed_ad(*this, 0);
    e.frame(kFrame);
    EXPECT_EQ(e.time().time_scale, 0);
    EXPECT_TRUE(ad.panel->active_self());
    EXPECT_EQ(ad.text->text, " Loading Ad in 3");
}

// Every time the object comes back the banner is asked for again.
TEST_F(AdsTest, BannerOnEveryActivation) {
    TimedAd ad = timed_ad(*this, 100);
    engine::Services::ads().hide_banner();
    ad.ads->game_object().set_active(false);
    ad.ads->game_object().set_active(true);
    EXPECT_TRUE(fakes.ads.banner_visible());
    EXPECT_EQ(shown("banner show"), 2u);
}

// ---------------------------------------------------------------- fade before the advert

TEST_F(AdsTest, FadeDimsThenAdvertThenUnfades) {
    GameObject& faded = e.create_object("LoadingFaded");
    faded.set_active(false);
    auto& black = e.create_object("Black", &faded.transform()).add_component<engine::Image>();
    black.color = {1, 1, 1, 0};
    auto& caller = script<game::LoadingAdCaller>("Fader");
    caller.loadingFaded = &faded;
    caller.blkImage = &black;
    EXPECT_EQ(game::LoadingAdCaller::instance.get(), &caller);

    caller.LoadingAd();
    EXPECT_TRUE(faded.active_self());
    EXPECT_EQ(black.color.r + black.color.g + black.color.b, 0);
    seconds(0.5 + kSlack);
    EXPECT_NEAR(black.color.a, 0.8f, 1e-4);
    seconds(3.5 - 0.5 - 2 * kSlack);
    EXPECT_TRUE(faded.active_self());
    seconds(2 * kSlack);
    EXPECT_FALSE(faded.active_self());
}

// ---------------------------------------------------------------- connection notice

TEST_F(AdsTest, NoInternetNoticeFollowsTheNetwork) {
    GameObject& notice = e.create_object("NoInternet");
    notice.set_active(false);
    script<game::CheckConnections>("Checker").obj = &notice;
    fakes.device.set_network_reachable(false);

    seconds(1 - kSlack);
    EXPECT_FALSE(notice.active_self());  // nobody looks in the first second
    seconds(2 * kSlack);
    EXPECT_TRUE(notice.active_self());

    fakes.device.set_network_reachable(true);
    seconds(1 - 2 * kSlack);
    EXPECT_TRUE(notice.active_self());  // until the next look
    seconds(2 * kSlack);
    EXPECT_FALSE(notice.active_self());
}

TEST_F(AdsTest, NativeAdPlaceholderPutsItselfAway) {
    auto& p = script<game::LoadScreenWithNativeAd_Zr>("NativeAdLoading");
    e.frame(kFrame);
    EXPECT_FALSE(p.game_object().active_self());
}

}  // namespace
