/*
 * Runs the start-up, loading and scene-changing scripts in real or tiny scenes, feeds the engine
 * frames of a fixed length, and reads back what changed in cameras, bars, saved values and the
 * active scene. The usual order is to make the engine, install fake services where calls must be
 * observed, register scenes, start one and then run frames, because scripts start and scene loads
 * finish on a frame. Timing checks come in pairs, one just before a step is due and one just
 * after, so changing a script's wait means moving both. The screen size is shared by the whole
 * process and has to be put back by a test that changes it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/invoker.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/services/fake_services.h"
#include "engine/services/services.h"
#include "engine/ui/canvas_scaler.h"
#include "game/effects/FillUpFast.h"
#include "game/effects/downarrow.h"
#include "game/scenes/kit/build_list.h"
#include "game/scenes/kit/loading_panel.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/menus/BackHome.h"
#include "game/shell/menus/LoadScene.h"
#include "game/shell/menus/LoadScene1.h"
#include "game/shell/session/Destorye_Object.h"
#include "game/shell/session/Dont_Destroy_Script.h"
#include "game/shell/session/Dont_destroy.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/start/IntroManager.h"
#include "game/shell/start/Loading.h"
#include "game/shell/start/MultiRez.h"
#include "game/shell/start/ResolutionSet.h"
#include "game/shell/start/Splash.h"
#include "game/shell/start/Splash_Scene_Kv.h"
#include "game/shell/start/scene_flow.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Scene;
using engine::Vec3;

// A fixed step of one sixtieth of a second makes timings repeatable, whatever the speed of the
// machine.
constexpr double kFrame = 1.0 / 60.0;

// Time passes in whole frames, rounded to the nearest: 0.1 s is 6 frames and 0.22 s is 13, so a
// wait can be off by up to half a frame. Rounding rather than cutting off keeps a division that
// lands just under 6 from losing a frame.
void run_for(Engine& e, double seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i)
        e.frame(kFrame);
}

// Restores the screen size the other tests expect.
struct ScreenGuard {
    // Being a destructor, this also runs when an ASSERT leaves the test early.
    ~ScreenGuard() { engine::Screen::set_size(1280, 720); }
};

// --- screen fitting ---

struct AspectRow {
    // The size is in pixels and the row is chosen by width divided by height, so the thousand-high
    // rows read directly as a ratio: 1650 is 1.65.
    int w, h;
    bool notstreach;
    float size;        // camera size after start (the scene set 5)
    float forced;      // forced aspect after start (0: none)
    bool black_layer;  // shown
    float match[3];    // canvas scalers' match after start (they start at 0.5)
    float camera_x;
};

TEST(MultiRezTest, EachAspectRowFitsTheCamera) {
    const AspectRow rows[] = {
        {1200, 1000, false, 4.7f, 0, false, {0.5f, 0.5f, 0.5f}, 0.65f},  // below 1.3 moves too
        {1024, 768, false, 4.8f, 0, false, {0.5f, 0.5f, 0.5f}, 0},       // 1.33
        {1500, 1000, false, 4.2f, 0, false, {0.5f, 0.5f, 0.5f}, 0},      // exactly 1.5
        {1504, 1000, false, 4.2f, 0, false, {0.5f, 0.5f, 0.5f}, 0},      // 1.504 rounds to 1.5
        {1600, 1000, false, 4.0f, 0, false, {0.5f, 0.5f, 0.5f}, 0},      // exactly 1.6
        {1650, 1000, false, 3.8f, 0, false, {0.5f, 0.5f, 0.5f}, 0},
        {1696, 1000, false, 5.0f, 0, false, {0.5f, 0.5f, 0.5f}, 0},  // rounds to 1.7: unchanged
        {1700, 1000, false, 5.0f, 0, false, {0.5f, 0.5f, 0.5f}, 0},
        {1280, 720, false, 5.0f, 0, false, {0.5f, 0.5f, 0.5f}, 0},  // 16:9
        {1850, 1000, false, 3.5f, 0, false, {0.5f, 0.5f, 0.5f}, 0},
        {1896, 1000, false, 3.6f, 16.0f / 9, false, {1, 1, 1}, 0},   // rounds up into the tall rows
        {1895, 1000, false, 3.5f, 0, false, {0.5f, 0.5f, 0.5f}, 0},  // 1.89499.. in single
                                                                     // precision
        {2000, 1000, false, 3.6f, 16.0f / 9, false, {1, 1, 1}, 0},
        {2000, 1000, true, 5.0f, 0, true, {1, 1, 0.5f}, 0},
    };
    ScreenGuard guard;
    for (const AspectRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.w) + "x" + std::to_string(row.h) +
                     (row.notstreach ? " notstreach" : ""));
        // The size is set before the scene starts, as the fit is worked out from it at start and
        // checked after one frame.
        engine::Screen::set_size(row.w, row.h);
        Engine e;
        e.register_scene("S", [&row](Scene& s) {
            engine::Camera& cam = game::kit::camera(s, {.size = 5});
            GameObject& black = s.create("Black");
            // It starts switched off, and find passes over objects that are off. Finding it later
            // therefore means the script switched it on.
            black.set_active(false);
            auto& fit = cam.game_object().add_component<game::MultiRez>();
            fit.notstreach = row.notstreach;
            fit.blackLayer = &black;
            // Pointers to the three handles let one loop fill them. The canvases are named C0 to
            // C2 so that they can be found again in the same order as the match values.
            engine::Ref<engine::CanvasScaler>* slots[] = {&fit.canvasObj1, &fit.canvasObj2,
                                                          &fit.canvasObj3};
            for (int i = 0; i < 3; ++i) {
                *slots[i] = &game::kit::part<engine::CanvasScaler>(
                    game::kit::canvas(s, {.name = "C" + std::to_string(i)}));
            }
        });
        e.start("S");
        e.frame(kFrame);
        engine::Camera* cam = engine::Camera::main();
        ASSERT_TRUE(cam);
        EXPECT_FLOAT_EQ(cam->orthographic_size, row.size);
        EXPECT_FLOAT_EQ(cam->forced_aspect, row.forced);
        EXPECT_FLOAT_EQ(cam->transform().position().x, row.camera_x);
        EXPECT_EQ(e.find("Black") != nullptr, row.black_layer);
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(e.find(("C" + std::to_string(i)).c_str())
                                ->get_component<engine::CanvasScaler>()
                                ->match_width_or_height,
                            row.match[i])
                << "canvas " << i;
    }
}

// Both ties can be held exactly in binary, so they test the rounding rule and not an inexact
// division. Times 100 they are 112.5 and 162.5, and the even neighbours are 112 and 162; rounding
// halves up would give 1.13 and 1.63. A height of zero gives 1 instead of a division by zero.
TEST(MultiRezTest, RatiosRoundToTwoDecimalsHalvesToEven) {
    EXPECT_DOUBLE_EQ(game::rounded_aspect(9, 8), 1.12);   // 1.125, a tie
    EXPECT_DOUBLE_EQ(game::rounded_aspect(13, 8), 1.62);  // 1.625, a tie
    EXPECT_DOUBLE_EQ(game::rounded_aspect(4, 3), 1.33);
    EXPECT_DOUBLE_EQ(game::rounded_aspect(16, 9), 1.78);
    EXPECT_DOUBLE_EQ(game::rounded_aspect(1, 0), 1);  // no screen yet: no crash
}

// 1024 by 768 is about 1.33 and 1230 by 1000 is 1.23. The third row, at 1.78, stands for a screen
// that matches neither and gets the ordinary spot.
TEST(ResolutionSetTest, TwoTabletRatiosGetTheirOwnSpot) {
    struct Row {
        int w, h;
        Vec3 at;
    } rows[] = {{1024, 768, {-2, 4, 0}}, {1230, 1000, {-1, 4, 0}}, {1280, 720, {-2, 3, 0}}};
    ScreenGuard guard;
    for (const Row& row : rows) {
        engine::Screen::set_size(row.w, row.h);
        Engine e;
        e.register_scene("S",
                         [](Scene& s) { s.create("Sign").add_component<game::ResolutionSet>(); });
        e.start("S");
        e.frame(kFrame);
        EXPECT_EQ(e.find("Sign")->transform().local_position(), row.at) << row.w << "x" << row.h;
    }
}

// --- the loading panel ---

struct PanelTest : ::testing::Test {
    // The scene builders below capture this fixture, so they fill in panel and count into
    // target_builds when the engine builds a scene, not when they are registered.
    Engine e;
    engine::FakeServices* fakes = nullptr;
    int target_builds = 0;
    engine::Ref<game::LoadingHandeler_Zr> panel;

    PanelTest() {
        // The fakes go in before the scene starts, so the calls the panel makes about adverts land
        // in them and can be read back.
        fakes = &engine::Services::install_fakes();
        e.register_scene("From", [this](Scene& s) {
            engine::GameObject& c = game::kit::canvas(s);
            panel = &game::add_loading_panel(s, c.transform());
        });
        // Counting builds tells one switch from two, which the active scene's name alone would not
        // show.
        e.register_scene("Target", [this](Scene&) { ++target_builds; });
        // The order is what counts: From is position 0 and Target is position 1.
        e.set_build_list({"From", "Target"});
        e.start("From");
        e.frame(kFrame);
    }
    // What a caller does: show the panel, name the scene, switch the script on.
    void open(const std::string& scene) {
        // The scene name is in place before the script first runs, which happens on the next frame
        // and not inside this call.
        panel->game_object().set_active(true);
        panel->sceneName = scene;
        panel->set_enabled(true);
    }
    // The bar is looked up again on each call and must be active to be found. The button is
    // reached through the panel's handle instead.
    engine::Image& bar() { return *e.find("Loading_Bar")->get_component<engine::Image>(); }
    std::string percent() { return e.find("Loading_Percent")->get_component<engine::Text>()->text; }
    engine::Button& button() { return *panel->game_object().get_component<engine::Button>(); }
    bool logged(const char* line) { return fakes->log.contains(line); }
};

TEST_F(PanelTest, RunsOnRealTimeWhileTheGameIsPausedAndMovesOnAfterTheTapWindow) {
    // With a time scale of 0, game time stands still. The bar, the settle and the tap window can
    // then get on only if they count real time.
    e.set_time_scale(0);
    open("Target");
    e.frame(kFrame);  // the panel starts on its next frame
    EXPECT_FALSE(fakes->ads.banner_visible());
    EXPECT_TRUE(fakes->ads.medium_rectangle_visible());
    EXPECT_FALSE(button().interactable);
    EXPECT_EQ(bar().fill_amount(), 0);

    // The bar steps at most a hundredth per 0.022 s tick: it cannot be full before 2.2 s.
    double filled_at = -1;
    float last = 0;
    // The loop gives up after six seconds. In that case filled_at is still -1, and the check after
    // the loop fails just as it would for a bar that filled too soon.
    for (int i = 0; i < 60 * 6 && filled_at < 0; ++i) {
        e.frame(kFrame);
        float fill = bar().fill_amount();
        // The limit is the one-hundredth step plus a little room for single-precision rounding. A
        // bar that jumped ahead would fail here even if it ended full.
        EXPECT_LE(fill - last, 0.0101f);
        last = fill;
        // The percentage is cut off, not rounded: a fill of 0.459 shows as 45%.
        EXPECT_EQ(percent(), std::to_string(static_cast<int>(fill * 100.0f)) + "%");
        if (fill >= 1) filled_at = e.time().unscaled_time;
    }
    // A hundred steps of 0.022 s make 2.2 s, the earliest the bar could be full.
    ASSERT_GT(filled_at, 2.2);
    EXPECT_EQ(percent(), "100%");
    // 0.9 / 90 is the same hundredth that limits a step of the bar; the tiny addition allows for
    // rounding.
    EXPECT_LE(panel->progress_value(), 0.9f / 90 + 1e-6f);

    // Three seconds must pass between the full bar and the tap being offered. The button is still
    // off at 2.9 s and on at 3.1 s.
    run_for(e, 2.9);
    EXPECT_FALSE(button().interactable);
    run_for(e, 0.2);
    EXPECT_TRUE(button().interactable);
    EXPECT_FALSE(e.find("Loading_Text"));
    EXPECT_TRUE(e.find("Tap_Text"));

    // The tap window lasts ten seconds after that. The total since the bar filled is 12.9 s here,
    // short of the 13 s needed, and 13.2 s after the next wait, with no tap having been made.
    run_for(e, 9.8);
    EXPECT_EQ(e.active_scene().name(), "From");
    run_for(e, 0.3);
    EXPECT_EQ(e.active_scene().name(), "Target");
    EXPECT_EQ(target_builds, 1);
    EXPECT_TRUE(fakes->ads.banner_visible());
    EXPECT_FALSE(fakes->ads.medium_rectangle_visible());  // the panel went with its scene
}

TEST_F(PanelTest, TapOnlyOnceOfferedAndTheSceneActivatesOnceEvenWithTheTimerToo) {
    open("Target");
    // Two seconds is less than the 2.2 s the bar needs at the least, so this click surely falls
    // within the loading.
    run_for(e, 2.0);
    button().click();  // too early: the button is off while loading
    run_for(e, 2.0);
    EXPECT_EQ(e.active_scene().name(), "From");

    run_for(e, 3.0);  // full bar plus the 3 s settle
    ASSERT_TRUE(button().interactable);
    // A tap and the panel's own call in the same frame: one switch.
    button().click();
    panel->CallToNextScene();
    e.frame(kFrame);
    EXPECT_EQ(e.active_scene().name(), "Target");
    // Eleven seconds outlast the ten-second tap window, so a timer still running after the tap
    // would have built the scene a second time.
    run_for(e, 11);
    EXPECT_EQ(target_builds, 1);
}

TEST_F(PanelTest, CrossPromotionPanelsOnlyHideTheBanner) {
    // The banner is shown first so that hiding it is a visible change. Twenty seconds is longer
    // than the other panels here need to move on, yet this one stays in its scene.
    fakes->ads.show_banner();
    panel->IsForCrossPromotion = true;
    open("Target");
    run_for(e, 20);
    EXPECT_FALSE(fakes->ads.banner_visible());
    EXPECT_FALSE(logged("medium_rectangle show"));
    EXPECT_EQ(e.active_scene().name(), "From");
    EXPECT_EQ(bar().fill_amount(), 1);  // left as the scene set it
}

TEST_F(PanelTest, ByBuildPosition) {
    panel->sceneUnloking = game::SceneUnlocking::FromSceneIndex;
    panel->sceneIndex = 1;
    open("");
    // Seventeen seconds cover the filling, the three-second settle and the ten-second tap window,
    // so the switch needs no tap.
    run_for(e, 17);
    EXPECT_EQ(e.active_scene().name(), "Target");
}

TEST_F(PanelTest, ABadBuildPositionIsAWarningAndThePanelStays) {
    panel->sceneUnloking = game::SceneUnlocking::FromSceneIndex;
    // The build list holds positions 0 and 1, so 7 is outside it. The panel is also given a valid
    // scene name, and staying in From shows that the name is not used as a fallback when the
    // choice is by position.
    panel->sceneIndex = 7;
    engine::log::Capture cap;
    open("Target");
    run_for(e, 17);
    EXPECT_TRUE(cap.contains("no scene at build position 7")) << cap.text();
    EXPECT_EQ(e.active_scene().name(), "From");
}

TEST_F(PanelTest, SwitchingThePanelOffHidesTheMediumRectangle) {
    open("Target");
    e.frame(kFrame);
    ASSERT_TRUE(fakes->ads.medium_rectangle_visible());
    // The rectangle goes as soon as the script is switched off, with no frame run in between.
    // Other code can rely on that when it hides the panel.
    panel->set_enabled(false);
    EXPECT_FALSE(fakes->ads.medium_rectangle_visible());
}

// --- the loading screens ---

TEST(LoadingScreenTest, BarFillsIntoMainSceneOnceWithWholePercentages) {
    Engine e;
    game::register_scenes(e);
    int builds = 0;
    // Registering the name again puts this counting scene in place of the game's own, so the test
    // ends at the hand-over and sees how often it happens.
    e.register_scene("MainScene", [&builds](Scene&) { ++builds; });
    e.start("MainMenu");
    e.frame(kFrame);
    EXPECT_FLOAT_EQ(engine::Camera::main()->forced_aspect, 1.5f);
    run_for(e, 1.0);
    auto* text = e.find("Loading_Percent")->get_component<engine::Text>();
    float fill = e.find("Loading_Bar")->get_component<engine::Image>()->fill_amount();
    // At 0.45 a second the bar is full after about 2.2 s. The 2.4 s run in total therefore reach
    // the next scene, and the extra second afterwards shows that it is built once.
    EXPECT_NEAR(fill, 0.45f, 0.01f);
    // This screen rounds to the nearest whole number and adds no percent sign, unlike the loading
    // panel, which cuts off.
    EXPECT_EQ(text->text, std::to_string(std::lround(fill * 100)));
    run_for(e, 1.4);
    EXPECT_EQ(e.active_scene().name(), "MainScene");
    run_for(e, 1);
    EXPECT_EQ(builds, 1);
}

TEST(LoadingScreenTest, EngineRevsUpInStepsAndTheWheelsSpinClockwise) {
    Engine e;
    // Music is set to 0 so that reading 1 afterwards proves that starting the scene wrote it.
    engine::prefs().set_int(game::keys::Music, 0);
    game::register_scenes(e);
    e.start("MainScene");
    e.frame(kFrame);
    auto* loading = e.find("Loading")->get_component<game::Loading>();
    auto& sound = *loading->enginesound;
    auto& wheel = *loading->z[0];
    EXPECT_EQ(engine::prefs().get_int(game::keys::Music), 1);
    EXPECT_EQ(engine::prefs().get_int(game::keys::ClickSound), 1);
    EXPECT_EQ(wheel.multiple, 200);
    // speed holds the angle reached so far, and multiple the degrees per second. Half a second at
    // 200 therefore takes 100 off speed.
    float angle = wheel.speed;
    run_for(e, 0.5);
    EXPECT_NEAR(wheel.speed - angle, -100, 1);  // clockwise: the angle falls
    // The transform reports an angle from 0 up to 360 while speed runs below zero. Adding two full
    // turns before the remainder keeps it positive: -100 becomes 620 and then 260.
    EXPECT_NEAR(wheel.transform().euler_angles().z, std::fmod(wheel.speed + 720, 360), 0.1);

    // SceneLoadTime is 1 in this scene: 500 and 1.3, then 1.5, 2 and finally 2.5 with 700.
    struct Step {
        double at;
        float pitch, spin;
    } steps[] = {
        {0.9, 1, 200}, {1.1, 1.3f, 500}, {2.1, 1.5f, 500}, {3.8, 2, 500}, {6.8, 2.5f, 700}};
    // One frame and half a second have already been run. Later waits are the difference to the
    // next listed time, so the first is about 0.38 s, or 23 frames.
    double now = kFrame * 1 + 0.5;
    for (const Step& s : steps) {
        run_for(e, s.at - now);
        now = s.at;
        EXPECT_FLOAT_EQ(sound.pitch, s.pitch) << "at " << s.at;
        // The second wheel is read here, while the first was followed above, so a change that
        // reached one wheel alone would be noticed.
        EXPECT_FLOAT_EQ(loading->z[1]->multiple, s.spin) << "at " << s.at;
    }
}

// --- splash ---

TEST(SplashTest, KeepsTheScreenAwakeFillsItsBarAndLoadsTheHubAfterThreeSeconds) {
    Engine e;
    engine::FakeServices& fakes = engine::Services::install_fakes();
    game::register_scenes(e);
    e.start("SplashScene");
    e.frame(kFrame);
    EXPECT_TRUE(fakes.log.contains("sleep never")) << fakes.log.lines().size();
    run_for(e, 1.0);
    EXPECT_NEAR(e.find("Splash_Bar")->get_component<engine::Image>()->fill_amount(), 0.35f, 0.01f);
    // With the first frame and the second above, this makes about 2.97 s, just short of three. The
    // 0.1 s further down crosses the line.
    run_for(e, 1.95);
    EXPECT_EQ(e.active_scene().name(), "SplashScene");
    // No advert of any kind while the app starts, whoever asks.
    engine::Services::ads().show_interstitial("home");
    engine::Services::ads().show_banner();
    for (const std::string& line : fakes.log.lines()) {
        // rfind from position 0 tests whether the line begins with the word, so it covers an
        // interstitial for whatever place it was asked for.
        EXPECT_NE(line.rfind("interstitial", 0), 0u) << line;
        EXPECT_NE(line, "banner show");
    }
    run_for(e, 0.1);
    EXPECT_EQ(e.active_scene().name(), "0_0_Main_Scene");
    // The hub gets one frame before the advert is asked for again. The same call that left no
    // trace during the splash must now be logged.
    e.frame(kFrame);
    engine::Services::ads().show_interstitial("home");
    EXPECT_TRUE(fakes.log.contains("interstitial home")) << "the hub ends the start";
}

// Five idle seconds show that the script does nothing by itself. Start_Action is called by name,
// and the returned true says that the name was found. The hub then loads between 2.65 and 2.75 s
// after the call, not after the start of the scene.
TEST(SplashTest, TheTellTaleScriptWaitsToBeStarted) {
    Engine e;
    e.register_scene("S", [](Scene& s) { s.create("Kv").add_component<game::Splash_Scene_Kv>(); });
    int hub = 0;
    e.register_scene("0_0_Main_Scene", [&hub](Scene&) { ++hub; });
    e.start("S");
    run_for(e, 5);
    EXPECT_EQ(hub, 0);
    EXPECT_TRUE(
        engine::call_method(*e.find("Kv")->get_component<game::Splash_Scene_Kv>(), "Start_Action"));
    run_for(e, 2.65);
    EXPECT_EQ(hub, 0);
    run_for(e, 0.1);
    EXPECT_EQ(hub, 1);
}

Vec3 at(Engine& e, const char* name) {
    return e.find(name)->transform().position();
}
// The small tolerance allows for rounding in the moves. Depth is not compared, as the sequence is
// checked in the plane of the screen.
void expect_at(Engine& e, const char* name, float x, float y) {
    Vec3 p = at(e, name);
    EXPECT_NEAR(p.x, x, 1e-4f) << name;
    EXPECT_NEAR(p.y, y, 1e-4f) << name;
}

TEST(SplashAnimationTest, TheLogoSequenceWithItsTwiceRunSteps) {
    Engine e;
    engine::Services::install_fakes();
    game::register_scenes(e);
    e.start("SplashScene");
    // Removing this object takes away the timed move to the hub, and the logo's own scripts run on
    // without it.
    engine::destroy(e.find("Splash"));  // keep the logo on screen past the splash's wait
    e.frame(kFrame);

    // The steps run at the logo's pace: the arrows land at 0.84 s, the angular lines at
    // 1.13 s, the straight lines stretch until 1.66 s, the face lands at 2.08 s and again at
    // 2.29 s, and the name stands by 2.71 s, inside the splash's three seconds.
    run_for(e, 0.9);
    expect_at(e, "Pink-Arrow", -1.55f, 0.01f);
    expect_at(e, "Blue-Arrow", 1.549f, -0.016f);
    EXPECT_TRUE(e.find("Pink-Angular-Line")->get_component<engine::Image>()->enabled());
    run_for(e, 0.3);  // 1.2: both legs of the angular lines done, the fills running
    expect_at(e, "Pink-Angular-Line", -1.2f, 0);
    expect_at(e, "Blue-Angular-Line", 1.2f, 0);
    // The fill script is on and the image is not full yet, so the fill is caught in the middle; at
    // 1.63 s it must be complete.
    EXPECT_TRUE(e.find("Blue-Angular-Line")->get_component<game::FillUpFast>()->enabled());
    EXPECT_LT(e.find("Blue-Angular-Line")->get_component<engine::Image>()->fill_amount(), 1);
    EXPECT_EQ(e.find("Pink-Straight-Line")->transform().local_scale().y, 0);

    run_for(e, 0.43);  // 1.63: the straight lines near their stretch
    // The lines stretch past their final size, to more than 1.3 times, and settle back to exactly
    // 1 by the 2.4 s check.
    EXPECT_GT(e.find("Pink-Straight-Line")->transform().local_scale().y, 1.3f);
    EXPECT_EQ(e.find("Blue-Angular-Line")->get_component<engine::Image>()->fill_amount(), 1);
    EXPECT_GT(at(e, "FacialParent").y, 6);
    // Each landing of the face leaves one more downarrow on the eye, so counting them tells the
    // first drop from the second. The eye itself stays in the scene, which keeps this pointer
    // usable across the waits.
    GameObject* eye = e.find("Open-Eye");
    run_for(e, 0.55);  // 2.18: the first drop has landed, the second has not
    EXPECT_EQ(eye->get_components<game::downarrow>().size(), 1u);
    run_for(e, 0.22);  // 2.4: the second has landed too
    EXPECT_EQ(eye->get_components<game::downarrow>().size(), 2u);
    expect_at(e, "FacialParent", 0, -1);
    EXPECT_EQ(e.find("Pink-Straight-Line")->transform().local_scale(), (Vec3{1, 1, 1}));

    run_for(e, 0.5);  // 2.9: the name stood up and pulses, before the splash moves on
    EXPECT_FLOAT_EQ(e.find("Bram")->transform().local_scale().y, 1);
    EXPECT_FLOAT_EQ(e.find("glomp")->transform().local_scale().y, 1);
    float pulse = e.find("NameParent")->transform().local_scale().x;
    // The pulse may be at any point of its swing by now, so a range is checked and not a value.
    EXPECT_GE(pulse, 0.9f);
    EXPECT_LE(pulse, 1.0f);
}

// --- scene buttons ---

TEST(SceneButtonsTest, ByPositionByNameAndTheMakersPage) {
    Engine e;
    engine::Settings settings;
    settings.set("developer_page", "https://example.com/dev");
    engine::FakeServices& fakes = engine::Services::install_fakes();
    // The page address comes from the settings, so the test supplies its own and then expects the
    // fake to log that very text.
    engine::Services::get().set_settings(settings);
    e.register_scene("Home", [](Scene& s) {
        GameObject& o = s.create("Buttons");
        o.add_component<game::LoadScene>();
        o.add_component<game::BackHome>();
        o.add_component<game::IntroManager>();
        o.add_component<game::LoadScene1>()._SceneName = "Third";
    });
    e.register_scene("Hub", [](Scene&) {});
    e.register_scene("Third", [](Scene&) {});
    // Hub is position 1 and Third position 2, which is what the first and third presses below rely
    // on.
    e.set_build_list({"Home", "Hub", "Third"});
    // Each row is a class, the method called on it by name, an optional number and the scene it
    // should land in. Both methods of LoadScene1 go to its _SceneName and take no number.
    struct Press {
        const char* cls;
        const char* op;
        std::optional<int> arg;
        const char* lands;
    } presses[] = {{"LoadScene", "LoadMe", {}, "Hub"},
                   {"BackHome", "LoadHome", {}, "Home"},
                   {"IntroManager", "LoadScene", 2, "Third"},
                   {"LoadScene1", "LoadNextScene", {}, "Third"},
                   {"LoadScene1", "LoadMomDress", {}, "Third"}};
    for (const Press& p : presses) {
        // Home is started anew for each press, because the load before it removed the buttons
        // along with their scene.
        e.start("Home");
        ASSERT_TRUE(
            engine::call_method(*e.find("Buttons")->get_component_by_class(p.cls), p.op, p.arg));
        e.frame(kFrame);
        EXPECT_EQ(e.active_scene().name(), p.lands) << p.cls << "." << p.op;
    }
    e.start("Home");
    engine::call_method(*e.find("Buttons")->get_component_by_class("IntroManager"),
                        "OpenAssetStorePage");
    EXPECT_TRUE(fakes.log.contains("open_url https://example.com/dev"));
}

// --- keepers and timed destruction ---

TEST(KeepersTest, KeptObjectsSurviveALoadAndTimedOnesGoOnTime) {
    Engine e;
    e.register_scene("A", [](Scene& s) {
        s.create("Keeper").add_component<game::Dont_Destroy_Script>();
        s.create("Keeper2").add_component<game::Dont_destroy>();
        s.create("Plain");
        // Half a second is 30 frames. The checks fall at 27 and 33, leaving three frames of room
        // on either side.
        s.create("Short").add_component<game::Destorye_Object>().DestoryeTime = 0.5f;
    });
    e.register_scene("B", [](Scene&) {});
    e.start("A");
    run_for(e, 0.45);
    EXPECT_TRUE(e.find("Short"));
    run_for(e, 0.1);
    EXPECT_FALSE(e.find("Short"));

    e.load_scene("B");
    e.frame(kFrame);
    EXPECT_EQ(e.active_scene().name(), "B");
    EXPECT_TRUE(e.find("Keeper"));
    EXPECT_TRUE(e.find("Keeper2"));
    // The plain object has to be gone, or the two keepers would prove nothing about surviving a
    // load.
    EXPECT_FALSE(e.find("Plain"));
}

}  // namespace
