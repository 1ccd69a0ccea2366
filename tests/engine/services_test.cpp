// Device services: the fakes record what the game asked for, a rewarded video pays only when
// watched to the end, the desktop placeholders behave like the adverts they stand for, and a
// missing set-up or setting is a warning, never a crash.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/services/desktop_services.h"
#include "engine/services/fake_services.h"
#include "engine/services/services.h"

namespace engine {
namespace {

// One frame at 60 per second, so a countdown of one second takes about 60 calls to frame.
constexpr double kDt = 1.0 / 60;

// Desktop settings with a short rewarded countdown and every address.
Settings desktop_settings(const char* rewarded_seconds) {
    Settings s = Settings::parse(
        "privacy_policy = https://example.com/privacy\nmore_games = https://example.com/more\n");
    // Given as text, like a value read from a settings file. "0.5" makes the rewarded video last
    // about 30 frames.
    s.set("rewarded_seconds", rewarded_seconds);
    return s;
}

TEST(Services, RewardedVideoPaysOnlyWhenCompleted) {
    using Outcome = FakeAdvertising::Outcome;
    struct Case {
        const char* what;
        bool ready;
        Outcome outcome;
        int rewards;
    };
    // The last case pairs "not ready" with a completing outcome, so that only the missing
    // readiness can explain why no reward is paid.
    const Case cases[] = {
        {"completed", true, Outcome::complete, 1},
        {"skipped", true, Outcome::skip, 0},
        {"failed", true, Outcome::fail, 0},
        {"not ready", false, Outcome::complete, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine e;
        FakeServices& fake = Services::install_fakes();
        // Readiness and outcome have to be set before the video is requested, because the request
        // is what they apply to.
        fake.ads.set_rewarded_ready(c.ready);
        fake.ads.set_next_rewarded(c.outcome);
        int rewards = 0;
        Services::ads().show_rewarded_video("Unlock", [&] { ++rewards; });
        EXPECT_EQ(rewards, 0);  // never inside the call: a phone reports later
        e.frame(kDt);
        EXPECT_EQ(rewards, c.rewards);
        // A second frame shows that the reward is paid once and not again on each frame.
        e.frame(kDt);
        EXPECT_EQ(rewards, c.rewards);
        // Checked for every case, including "not ready": the fake logs the request whether or not
        // it leads to a reward.
        EXPECT_TRUE(fake.log.contains("rewarded Unlock"));
    }
}

TEST(Services, NextOutcomeAppliesToOneVideoOnly) {
    Engine e;
    FakeServices& fake = Services::install_fakes();
    int rewards = 0;
    fake.ads.set_next_rewarded(FakeAdvertising::Outcome::skip);
    Services::ads().show_rewarded_video("A", [&] { ++rewards; });
    e.frame(kDt);
    Services::ads().show_rewarded_video("B", [&] { ++rewards; });
    e.frame(kDt);
    // A is skipped and pays nothing. B was given no outcome of its own and falls back to
    // completing, so the total is 1 and not 0.
    EXPECT_EQ(rewards, 1);
}

TEST(Services, RewardGuardedByItsOwnerIsDroppedWhenTheOwnerIsGone) {
    for (bool leave_early : {false, true}) {
        SCOPED_TRACE(leave_early ? "owner destroyed during the video" : "owner still there");
        Engine e;
        e.register_scene("S", [](Scene& s) { s.create("Shop"); });
        ASSERT_TRUE(e.start("S"));
        Services::install_desktop(desktop_settings("0.5"));
        int rewards = 0;
        // while_alive ties the callback to the Shop object. When Shop is gone by the time the
        // countdown ends, the reward is dropped and the callback, which may use its owner, is not
        // run.
        Services::ads().show_rewarded_video("Gift", while_alive(*find("Shop"), [&] { ++rewards; }));
        // Done before the first frame, so the owner is already gone for the whole countdown. The
        // 60 frames that follow make one second, twice the length of the video.
        if (leave_early) destroy(find("Shop"));
        for (int i = 0; i < 60; ++i)
            e.frame(kDt);
        EXPECT_EQ(rewards, leave_early ? 0 : 1);
    }
}

TEST(Services, FakesRecordEveryCall) {
    Engine e;
    // The fakes need this setting so that more_games_address has something to return for the
    // open_url call below.
    Settings settings = Settings::parse("more_games = https://example.com/more");
    FakeServices& fake = Services::install_fakes(settings);
    Services::ads().show_banner();
    Services::ads().hide_banner();
    Services::ads().show_medium_rectangle();
    Services::ads().hide_medium_rectangle();
    Services::ads().show_interstitial("Mode1");
    Services::ads().show_privacy_policy();
    Services::vibration().vibrate(40);
    // The second argument is the position in the pattern from which it repeats. Such a pattern has
    // no end of its own, so repeating stays true until cancel.
    Services::vibration().vibrate_pattern({20, 20, 20, 20}, 1);
    EXPECT_TRUE(fake.vibration.repeating());
    Services::vibration().cancel();
    EXPECT_FALSE(fake.vibration.repeating());
    Services::device().open_url(Services::ads().more_games_address());
    Services::device().set_sleep_timeout(SleepTimeout::never);
    Services::device().set_target_frame_rate(60);
    Services::device().quit();
    Services::sharing().share("Look at my burger", "shot.png");
    // Compares the whole log, so a missing, additional or reordered entry fails the test. The
    // exact wording of each line matters as well.
    EXPECT_EQ(fake.log.lines(),
              (std::vector<std::string>{
                  "banner show", "banner hide", "medium rectangle show", "medium rectangle hide",
                  "interstitial Mode1", "privacy policy", "vibrate 40",
                  "vibrate pattern 20,20,20,20 repeat 1", "vibrate cancel",
                  "open_url https://example.com/more", "sleep never", "frame rate 60", "quit",
                  "share Look at my burger | shot.png"}));
    EXPECT_FALSE(e.quit_requested());  // the fake only records
}

TEST(Services, ScreenshotIsReportedAtTheNextFrame) {
    Engine e;
    FakeServices& fake = Services::install_fakes();
    std::string saved;
    // The lambda writes to a local by reference, so that local has to live until the frame that
    // reports the result. Sharing from inside the callback also shows that services can be used
    // while a report is being delivered.
    Services::sharing().capture_screenshot("/tmp/x.png", [&](const std::string& path, bool ok) {
        if (ok) Services::sharing().share("Snack Shack", path);
        saved = path;
    });
    EXPECT_EQ(saved, "");
    e.frame(kDt);
    EXPECT_EQ(saved, "/tmp/x.png");
    EXPECT_TRUE(fake.log.contains("share Snack Shack | /tmp/x.png"));
}

TEST(Services, NetworkReachabilityIsSettableInTheFake) {
    Engine e;
    FakeServices& fake = Services::install_fakes();
    EXPECT_TRUE(Services::device().network_reachable());
    fake.device.set_network_reachable(false);
    EXPECT_FALSE(Services::device().network_reachable());
}

TEST(Services, UnconfiguredServicesDoNothingAndWarnOnce) {
    // Nothing is installed here on purpose. The test needs a new Engine to begin without services,
    // even when earlier tests in the same process installed some.
    Engine e;
    log::Capture cap;
    int rewards = 0;
    Services::ads().show_banner();
    Services::ads().show_rewarded_video("X", [&] { ++rewards; });
    Services::vibration().vibrate(10);
    Services::device().open_url("https://example.com");
    for (int i = 0; i < 3; ++i)
        e.frame(kDt);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(Services::ads().is_rewarded_ready());
    EXPECT_TRUE(cap.contains("no advertising service is installed: 'show banner'"));
    EXPECT_TRUE(cap.contains("no vibration service"));
    EXPECT_TRUE(cap.contains("no device service"));
    auto first = cap.text().find("no advertising service is installed");
    // Two advertising calls came before this, show banner and the rewarded video, yet the warning
    // may appear once. Searching from just past the first match would turn up a second copy.
    EXPECT_EQ(cap.text().find("no advertising service is installed", first + 1), std::string::npos);
}

// ---------------------------------------------------------------- desktop placeholders

TEST(Services, DesktopRewardedCountdownPaysOnlyAtItsEnd) {
    struct Case {
        const char* what;
        int frames_watched;
        // A plain function pointer, which is enough because the lambdas below capture nothing. It
        // is null where the player does nothing and the countdown simply runs out.
        void (*player)(DesktopAdvertising&);
        int rewards;
    };
    // The countdown is one second, or 60 frames; 61 leaves one spare for rounding in the summed
    // steps. The 30-frame cases stop half way, and the last acts before any frame has passed.
    const Case cases[] = {
        {"watched to the end", 61, nullptr, 1},
        {"skipped half way", 30, [](DesktopAdvertising& a) { a.skip(); }, 0},
        {"closed half way", 30, [](DesktopAdvertising& a) { a.close(); }, 0},
        {"watch-through at once", 0, [](DesktopAdvertising& a) { a.watch_through(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine e;
        DesktopServices& d = Services::install_desktop(desktop_settings("1"));
        int rewards = 0;
        Services::ads().show_rewarded_video("Car", [&] { ++rewards; });
        EXPECT_EQ(d.ads.open(), DesktopAdvertising::Open::rewarded);
        // While one rewarded video is open, another cannot be offered.
        EXPECT_FALSE(Services::ads().is_rewarded_ready());
        for (int i = 0; i < c.frames_watched; ++i)
            e.frame(kDt);
        if (c.player) c.player(d.ads);
        // Another 1.5 seconds, longer than the full countdown, so a reward that came late or twice
        // would show up in the count.
        for (int i = 0; i < 90; ++i)
            e.frame(kDt);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(d.ads.open(), DesktopAdvertising::Open::none);
    }
}

TEST(Services, DesktopPlaceholdersStayUntilClosed) {
    Engine e;
    DesktopServices& d = Services::install_desktop(desktop_settings("5"));
    Services::ads().show_banner();
    Services::ads().show_medium_rectangle();
    EXPECT_TRUE(d.ads.banner_visible());
    EXPECT_TRUE(d.ads.medium_rectangle_visible());
    Services::ads().hide_medium_rectangle();
    EXPECT_FALSE(d.ads.medium_rectangle_visible());

    Services::ads().show_interstitial("home");
    // Ten seconds, twice the rewarded countdown set above. An interstitial has no timer and stays
    // open until it is closed.
    for (int i = 0; i < 600; ++i)
        e.frame(kDt);
    EXPECT_EQ(d.ads.open(), DesktopAdvertising::Open::interstitial);
    EXPECT_EQ(d.ads.open_placement(), "home");
    Services::ads().show_interstitial("Nothome");  // one at a time
    EXPECT_EQ(d.ads.open_placement(), "home");
    d.ads.close();
    EXPECT_EQ(d.ads.open(), DesktopAdvertising::Open::none);
    // Closing ends the full-screen advert only; the banner is a separate state and stays visible.
    EXPECT_TRUE(d.ads.banner_visible());
}

TEST(Services, DesktopDeviceKeepsSettingsForTheFrontEnd) {
    Engine e;
    std::vector<std::string> opened;
    // The opener is passed in, so the test collects addresses and no browser is started. Its
    // return value tells the device whether opening worked.
    DesktopDevice dev([&](std::string_view a) {
        opened.emplace_back(a);
        return true;
    });
    dev.set_sleep_timeout(SleepTimeout::never);
    dev.set_target_frame_rate(60);
    EXPECT_EQ(dev.sleep_timeout(), SleepTimeout::never);
    EXPECT_EQ(dev.target_frame_rate(), 60);
    log::Capture cap;
    dev.open_url("");
    EXPECT_TRUE(cap.contains("address is empty"));
    dev.open_url("https://example.com/store");
    // Exactly one entry: the empty address was stopped with a warning and did not reach the
    // opener.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/store"});
    dev.quit();
    // Unlike the fake device, which only records the call, this one passes the request on to the
    // engine.
    EXPECT_TRUE(e.quit_requested());
}

TEST(Services, DesktopVibrationAndScreenshotRequests) {
    DesktopVibration v;
    v.vibrate_pattern({20, 20, 20, 20}, 1);
    // Pattern and duration are given in milliseconds but advance takes seconds. The pattern lasts
    // 80 ms in all, so after 10 seconds only the repeat can keep it going.
    v.advance(10);
    EXPECT_TRUE(v.vibrating());  // repeats until cancelled
    v.cancel();
    EXPECT_FALSE(v.vibrating());
    v.vibrate(100);
    v.advance(0.05);
    EXPECT_TRUE(v.vibrating());
    // 0.05 and 0.06 add up to 0.11 s, just past the 100 ms asked for.
    v.advance(0.06);
    EXPECT_FALSE(v.vibrating());

    // A picture without a path goes to the pictures folder, made when missing, under a name
    // no earlier picture has.
    namespace fs = std::filesystem;
    fs::path pictures = fs::temp_directory_path() / "snackshack-pictures-test";
    // Pictures left by an interrupted run would push the first free number past 1 and break the
    // names expected below.
    fs::remove_all(pictures);
    // The final 1 replaces a value already set in the environment, so the test does not write to
    // the user's real pictures folder.
    setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    DesktopSharing s;
    bool done = false;
    s.capture_screenshot("", [&](const std::string&, bool ok) { done = ok; });
    // The service only queues the capture. Whoever draws the screen takes the request, once, and
    // reports back through its done callback; here the test plays that part.
    auto req = s.take_capture_request();
    ASSERT_TRUE(req);
    EXPECT_EQ(fs::path(req->path), pictures / "snackshack-1.png");
    EXPECT_TRUE(fs::is_directory(pictures));
    EXPECT_FALSE(s.take_capture_request());
    req->done(req->path, true);
    EXPECT_TRUE(done);
    // The first capture was only requested and no file was written, so its name would still be
    // free. The temporary stream closes at the end of this statement, so the file is there when
    // the next name is chosen.
    std::ofstream(pictures / "snackshack-1.png") << "taken";
    s.capture_screenshot("", {});
    EXPECT_EQ(fs::path(s.take_capture_request()->path), pictures / "snackshack-2.png");
    unsetenv("XDG_PICTURES_DIR");
    fs::remove_all(pictures);
}

// ---------------------------------------------------------------- settings

TEST(Services, SettingsParsing) {
    log::Capture cap;
    // Covers trimming around key and value, a "\r" at the line's end, quotes that are removed, and
    // a "#" inside a value, which is kept and does not start a comment.
    Settings s = Settings::parse(
        "# comment\n"
        "; another comment\n"
        "[section]\n"
        "  store_page =  https://example.com/a?x=1#top  \r\n"
        "\n"
        "developer_page=\"https://example.com/dev\"\n"
        "empty =\n"
        "no equals sign here\n"
        " = no key\n",
        "test.ini");
    EXPECT_EQ(s.store_page(), "https://example.com/a?x=1#top");
    EXPECT_EQ(s.developer_page(), "https://example.com/dev");
    EXPECT_TRUE(s.has("empty"));
    EXPECT_EQ(s.get("empty"), "");
    EXPECT_EQ(s.size(), 3u);
    EXPECT_TRUE(cap.contains("test.ini:8"));
    EXPECT_TRUE(cap.contains("test.ini:9"));
    EXPECT_FALSE(cap.contains("'empty'"));

    cap.clear();
    EXPECT_EQ(s.privacy_policy(), "");
    EXPECT_TRUE(cap.contains("no setting 'privacy_policy'"));
    // Emptying the capture between the two reads is what makes the second check meaningful; the
    // first warning would otherwise still be in the text.
    cap.clear();
    EXPECT_EQ(s.privacy_policy(), "");
    EXPECT_FALSE(cap.contains("privacy_policy"));  // warned once
}

TEST(Services, SettingsFiles) {
    log::Capture cap;
    // A file that cannot be read gives a warning and an empty Settings object that can still be
    // queried.
    Settings missing = Settings::load("/nonexistent/settings.ini");
    EXPECT_TRUE(cap.contains("could not be read"));
    EXPECT_EQ(missing.more_games(), "");

    // The shipped file carries every address the game opens.
    cap.clear();
    Settings shipped = Settings::load(Settings::default_file());
    for (const char* key : {"store_page", "developer_page", "privacy_policy", "more_games"})
        EXPECT_NE(shipped.get(key).find("https://"), std::string::npos) << key;
    // An empty capture means that the shipped file was read, had no malformed line and lacked none
    // of the four keys.
    EXPECT_EQ(cap.text(), "");
}

}  // namespace
}  // namespace engine
