// The grown-up check and what stands behind it: only a right answer runs what a button was
// for; a wrong answer, cancel and the back key open nothing; the exit pop-up leaves the back
// key to an open check. Also the sound switches' first start and the small service
// scripts (sharing only after a good capture, a frame-rate read-out that survives a
// frame of no length).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/input/input.h"
#include "engine/services/fake_services.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "game/scenes/hub/consent_parts.h"
#include "game/scenes/kit/ui.h"
#include "game/shell/consent/FPSDisplay.h"
#include "game/shell/consent/GrownUpButton.h"
#include "game/shell/consent/GrownUpGate.h"
#include "game/shell/consent/ShareScreenScript_Zr.h"
#include "game/shell/menus/Exit_Panel.h"
#include "game/shell/session/fresh_start.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/sound/sound_switches.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::InputEvent;
using engine::Key;
using game::GrownUpGate;

constexpr double kFrame = 1.0 / 60.0;

// A scene with the check, a guarded button "Store_Btn" whose call counts, and the exit pop-up's
// script listening to the back key.
struct GateTest : ::testing::Test {
    engine::Engine e;
    engine::FakeServices& fakes = engine::Services::install_fakes();
    int opened = 0;

    GateTest() {
        game::start_statics_fresh();
        e.register_scene("Here", [this](engine::Scene& s) {
            engine::Transform& canvas = game::kit::canvas(s).transform();
            GameObject& store = game::kit::button(s, canvas, {.name = "Store_Btn"});
            store.get_component<engine::Button>()->add_listener([this] { ++opened; });
            game::grown_up_button(store);
            GameObject& pop = game::kit::layer(s, canvas, {.name = "Exit_Pop_Up"});
            pop.set_active(false);
            s.create("Exit_Panel").add_component<game::Exit_Panel>().Exit_Panel_Pop_Up = &pop;
            game::hub::add_parental_gate(s);
        });
        e.start("Here");
        e.frame(kFrame);
    }

    GrownUpGate& gate() { return *GrownUpGate::find(); }
    void click(const std::string& name) {
        e.find_any(name)->get_component<engine::Button>()->click();
        e.frame(kFrame);
    }
    void type(int number) {
        for (char c : std::to_string(number))
            gate().Digit(c - '0');
        e.frame(kFrame);
    }
    void back_key() {
        Input::push(InputEvent::key_down(Key::escape));
        e.frame(kFrame);
        Input::push(InputEvent::key_up(Key::escape));
        e.frame(kFrame);
    }
};

TEST_F(GateTest, OnlyTheRightAnswerOpens) {
    enum class Way { right, wrong, cancel, back_key };
    for (Way way : {Way::wrong, Way::cancel, Way::back_key, Way::right}) {
        SCOPED_TRACE(static_cast<int>(way));
        click("Store_Btn");
        ASSERT_TRUE(gate().is_open());
        EXPECT_EQ(opened, 0) << "the button's own call waits for the answer";
        const int answer = gate().First + gate().Second;
        EXPECT_GE(answer, 10) << "two digits, never a sum a small child can count on fingers";
        switch (way) {
            case Way::right:
                type(answer);
                break;
            case Way::wrong:
                type(answer == 18 ? 17 : answer + 1);
                break;
            case Way::cancel:
                click("Gate_Cancel_Btn");
                break;
            case Way::back_key:
                back_key();
                EXPECT_FALSE(e.find_any("Exit_Pop_Up")->active_self())
                    << "the back key closed the check, not the game";
                break;
        }
        EXPECT_FALSE(gate().is_open());
        EXPECT_EQ(opened, way == Way::right ? 1 : 0);
    }
    // Nothing was left waiting: a later right answer runs the button once, not twice.
    click("Store_Btn");
    type(gate().First + gate().Second);
    EXPECT_EQ(opened, 2);
}

TEST_F(GateTest, TheQuestionIsInWords) {
    click("Store_Btn");
    const std::string question = gate().Question->text;
    EXPECT_EQ(question, GrownUpGate::number_word(gate().First) + " plus " +
                            GrownUpGate::number_word(gate().Second));
    EXPECT_EQ(question.find_first_of("0123456789"), std::string::npos) << question;
    gate().Digit(1);
    EXPECT_EQ(gate().Answer->text, "1 _");
}

TEST(GateMissing, AButtonWithoutACheckInItsSceneOpensNothing) {
    engine::Engine e;
    engine::Services::install_fakes();
    int opened = 0;
    e.register_scene("Bare", [&](engine::Scene& s) {
        GameObject& b =
            game::kit::button(s, game::kit::canvas(s).transform(), {.name = "Store_Btn"});
        b.get_component<engine::Button>()->add_listener([&] { ++opened; });
        game::grown_up_button(b);
    });
    e.start("Bare");
    e.frame(kFrame);
    e.find_any("Store_Btn")->get_component<engine::Button>()->click();
    e.frame(kFrame);
    EXPECT_EQ(opened, 0);
}

// ---------------------------------------------------------------- sound switches

// The first start saves the switches that were never saved as on, and keeps a saved choice.
TEST(SoundSwitches, TheFirstStartSavesThemOnAndKeepsAChoice) {
    engine::Engine e;
    e.prefs().set_int(game::keys::ClickSound, 0);
    game::sound::settle_switches();
    EXPECT_EQ(e.prefs().get_int(game::keys::ClickSound), 0);
    EXPECT_TRUE(e.prefs().has_key(game::keys::Music));
    EXPECT_EQ(game::sound::music_switch(), 1);
}

// ---------------------------------------------------------------- sharing and frame rate

TEST(Sharing, OnlyAGoodCaptureIsShared) {
    for (bool capture_ok : {false, true}) {
        SCOPED_TRACE(capture_ok);
        engine::Engine e;
        engine::FakeServices& fakes = engine::Services::install_fakes();
        fakes.sharing.set_capture_succeeds(capture_ok);
        e.register_scene("Here", [](engine::Scene&) {});
        e.start("Here");
        GameObject& panel = e.create_object("Panel");
        auto& share = e.create_object("Share").add_component<game::ShareScreenScript_Zr>();
        share.Hidden_While_Taken = &panel;
        share.ShareScreenShot();
        EXPECT_FALSE(panel.active_self()) << "the picture is of the game, not of the panel";
        e.frame(kFrame);
        EXPECT_TRUE(panel.active_self());
        bool shared = false;
        for (const std::string& line : fakes.log.lines())
            shared = shared || line.rfind("share ", 0) == 0;
        EXPECT_EQ(shared, capture_ok);
    }
}

TEST(FrameRate, AFrameOfNoLengthChangesNothing) {
    struct Case {
        double seconds;
        bool counted;
        int rate;
    };
    const Case cases[] = {{0.125, true, 8},
                          {0.5, true, 2},
                          {0, false, 0},
                          {-0.1, false, 0},
                          {std::nan(""), false, 0},
                          {std::numeric_limits<double>::infinity(), false, 0},
                          {1e-300, true, std::numeric_limits<int>::max()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        int rate = 0;
        EXPECT_EQ(game::FPSDisplay::rate_of(c.seconds, rate), c.counted);
        EXPECT_EQ(rate, c.rate);
    }
}

}  // namespace
