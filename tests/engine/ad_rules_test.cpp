// The children's-app rules in front of the advertising service: nothing while the app starts,
// no interstitial in the first frame after, banners and interstitials switched off as a whole
// (never rewarded videos), and every full-screen placeholder closable from its first frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/frame/ad_overlay.h"
#include "engine/render/render_list.h"
#include "engine/services/ad_rules.h"
#include "engine/services/desktop_services.h"
#include "engine/services/fake_services.h"
#include "engine/services/services.h"

namespace engine {
namespace {

constexpr double kDt = 1.0 / 60;

// Asks for one of each kind; returns the log lines that reached the service.
std::vector<std::string> ask_all(FakeServices& fakes) {
    fakes.log.clear();
    Services::ads().show_banner();
    Services::ads().show_medium_rectangle();
    Services::ads().show_interstitial("onNext");
    Services::ads().show_rewarded_video("FreeCoins", [] {});
    return fakes.log.lines();
}

TEST(AdRules, NothingWhileStartingNoInterstitialInTheFirstFrameAfter) {
    Engine e;
    FakeServices& fakes = Services::install_fakes();
    Services::ads().show_banner();
    Services::ad_rules().hold();
    EXPECT_FALSE(fakes.ads.banner_visible()) << "a banner is taken down when the start holds";
    EXPECT_TRUE(ask_all(fakes).empty());
    EXPECT_FALSE(Services::ads().is_rewarded_ready());

    Services::ad_rules().release();
    EXPECT_EQ(ask_all(fakes), (std::vector<std::string>{"banner show", "medium rectangle show",
                                                        "rewarded FreeCoins"}));
    e.frame(kDt);
    fakes.log.clear();
    Services::ads().show_interstitial("onNext");
    EXPECT_TRUE(fakes.log.contains("interstitial onNext"));
}

TEST(AdRules, SwitchedOffLeavesOnlyRewardedVideos) {
    Engine e;
    FakeServices& fakes = Services::install_fakes();
    Services::ads().show_banner();
    Services::ads().show_medium_rectangle();
    Services::ad_rules().set_banners_and_interstitials(false);
    EXPECT_FALSE(fakes.ads.banner_visible());
    EXPECT_FALSE(fakes.ads.medium_rectangle_visible());
    EXPECT_EQ(ask_all(fakes), std::vector<std::string>{"rewarded FreeCoins"});
    Services::ad_rules().set_banners_and_interstitials(true);
    EXPECT_EQ(ask_all(fakes).size(), 4u);
}

TEST(AdRules, SettingsFileSwitch) {
    struct Case {
        const char* value;  // nullptr: the key is missing
        bool on;
    };
    const Case cases[] = {{nullptr, true}, {"on", true}, {"Yes", true},    {"off", false},
                          {"NO", false},   {"0", false}, {"false", false}, {"maybe", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        Engine e;
        Settings s;
        if (c.value) s.set("banner_and_interstitial_adverts", c.value);
        FakeServices& fakes = Services::install_fakes(s);
        EXPECT_EQ(Services::ad_rules().banners_and_interstitials(), c.on);
        Services::ads().show_banner();
        EXPECT_EQ(fakes.ads.banner_visible(), c.on);
    }
}

// The texts the placeholders draw now.
std::vector<std::string> drawn_texts(const DesktopAdvertising& ads) {
    RenderList list;
    add_ad_placeholders(ads, list, 1280, 720);
    std::vector<std::string> out;
    for (const RenderItem& it : list.items)
        if (it.kind == RenderItem::Kind::text) out.push_back(it.sprite);
    return out;
}
bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Each kind of placeholder is marked "Ad"; the full-screen ones show their way out from the
// first frame, and the way out works.
TEST(AdRules, DesktopPlaceholdersAreMarkedAndClosableAtOnce) {
    Engine e;
    DesktopServices& d = Services::install_desktop(Settings{});
    Services::ads().show_banner();
    EXPECT_TRUE(has(drawn_texts(d.ads), "Ad"));
    Services::ads().hide_banner();

    Services::ads().show_interstitial("home");
    std::vector<std::string> texts = drawn_texts(d.ads);
    EXPECT_TRUE(has(texts, "Ad"));
    EXPECT_TRUE(has(texts, "X"));
    EXPECT_TRUE(d.ads.close_shown());
    EXPECT_TRUE(ad_placeholder_press(d.ads, {1280 - 50, 720 - 50}, 1280, 720));
    EXPECT_EQ(d.ads.open(), DesktopAdvertising::Open::none);

    Services::ads().show_rewarded_video("FreeCoins", [] {});
    texts = drawn_texts(d.ads);
    EXPECT_TRUE(has(texts, "Ad"));
    EXPECT_TRUE(has(texts, "skip"));
}

}  // namespace
}  // namespace engine
