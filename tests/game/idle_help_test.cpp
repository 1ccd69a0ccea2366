// Idle help at a station: seven seconds without a touch bring the hint hand and the prompt
// back, a few times; a touch starts the wait over; a step done meanwhile is never undone.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "game/kitchen/Idle_Help.h"
#include "game/scenes/kit/world.h"
#include "tests/game/finger.h"

namespace {

using engine::GameObject;
using game::Idle_Help;

int times_said(const std::string& clip) {
    const auto& played = engine::audio().recorder()->played();
    return static_cast<int>(
        std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.clip == clip; }));
}

// A station of two steps: its prompt is said and its hand shown at the start; a press on the
// piece hides the hand (the child is trying).
struct IdleHelp : game_test::StationTest {
    GameObject* hand = nullptr;
    GameObject* piece = nullptr;
    engine::AudioSource* prompt = nullptr;

    IdleHelp() {
        for (const char* clip : {"Vo_Add_Salt", "Vo_Add_Onion"})
            engine::audio().clips().add(clip, 1);
        e.register_scene("Station", [this](engine::Scene& s) {
            game::kit::camera(s);
            hand = &game::kit::hint(s, {.name = "Salt_Hint", .at = {0, 1, 0}, .shown = true});
            piece = &game::kit::piece(
                s, {.name = "Salt", .sprite = "salt_bottle", .at = {0, -1, 0}, .box = {2, 2}});
            GameObject& mgr = s.create("Station_Main");
            prompt = &mgr.add_component<engine::AudioSource>();
            prompt->play_on_awake = false;
            prompt->clip = "Vo_Add_Salt";
            s.create("Idle_Help").add_component<Idle_Help>();
        });
        e.start("Station");
        prompt->play();
        e.frame(game_test::kFrame);
    }
    Idle_Help& help() { return *e.find_object_of_type<Idle_Help>(); }
};

TEST_F(IdleHelp, SevenIdleSecondsBringTheHandAndThePromptBackAFewTimes) {
    EXPECT_EQ(times_said("Vo_Add_Salt"), 1);
    // The child presses, the station hides the hand, and nothing more happens.
    tap(*piece);
    hand->set_active(false);
    run(6.9);
    EXPECT_FALSE(hand->active_self());
    EXPECT_EQ(times_said("Vo_Add_Salt"), 1);
    run(0.2);
    EXPECT_TRUE(hand->active_self()) << "the hand of the step still to do";
    EXPECT_EQ(times_said("Vo_Add_Salt"), 2) << "and its prompt again";
    run(7 * Idle_Help::kRepeats);
    EXPECT_EQ(times_said("Vo_Add_Salt"), 1 + Idle_Help::kRepeats) << "a few times, then quiet";
    // A touch hides what the help showed and starts the wait over.
    tap(*piece);
    EXPECT_FALSE(hand->active_self());
    EXPECT_EQ(help().helped, 0);
    run(7.1);
    EXPECT_EQ(times_said("Vo_Add_Salt"), 2 + Idle_Help::kRepeats);
}

// Holding a piece still is playing, not idling; and once the station moved on to a new
// prompt, the old step's hand stays away while the new prompt is said again.
TEST_F(IdleHelp, AHeldFingerIsNotIdleAndANewStepsPromptIsTheOneRepeated) {
    engine::Vec2 at = px(piece->transform().position().xy());
    engine::Input::push(engine::InputEvent::down(at));
    run(10);
    EXPECT_EQ(times_said("Vo_Add_Salt"), 1);
    engine::Input::push(engine::InputEvent::up(at));
    e.frame(game_test::kFrame);
    hand->set_active(false);  // that step is done
    prompt->clip = "Vo_Add_Onion";
    prompt->play();
    run(7.1);
    EXPECT_FALSE(hand->active_self()) << "the finished step's hand does not come back";
    EXPECT_EQ(times_said("Vo_Add_Onion"), 2);
    EXPECT_EQ(times_said("Vo_Add_Salt"), 1);
    EXPECT_TRUE(piece->active_self()) << "nothing was taken away";
}

}  // namespace
