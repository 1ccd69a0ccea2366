#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "engine/automation/play_recorder.h"
#include "engine/automation/runtime_hooks.h"
#include "engine/automation/scenario.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"

using namespace engine;

namespace {

constexpr double kFrame = ScenarioRunner::kFrameTime;

// What the scripts could read of the input in each frame, one line a frame; the escape key
// sends the game to the other scene, so that a recording has a change of scene to check.
class InputProbe : public Module {
  public:
    std::vector<std::string> frames;
    void on_animate(const Time& t) override {
        std::ostringstream s;
        s << t.frame_count << ": n=" << Input::touch_count()
          << " held=" << Input::get_mouse_button(0) << " down=" << Input::get_mouse_button_down(0)
          << " up=" << Input::get_mouse_button_up(0) << " at=" << Input::mouse_position().x << ","
          << Input::mouse_position().y << " esc=" << Input::get_key_down(Key::escape)
          << Input::get_key(Key::escape) << " space=" << Input::get_key_down(Key::space);
        if (Input::touch_count() > 0) {
            Touch f = Input::get_touch(0);
            s << " phase=" << static_cast<int>(f.phase) << " delta=" << f.delta_position.x << ","
              << f.delta_position.y;
        }
        frames.push_back(s.str());
        if (Input::get_key_down(Key::escape)) Engine::current().load_scene("Kitchen");
    }
};

void register_scenes(Engine& e) {
    e.register_scene("Hall", [](Scene&) {});
    e.register_scene("Kitchen", [](Scene&) {});
    e.set_build_list({"Hall", "Kitchen"});
}

// The events a window would have pushed before each frame, keyed by frame number.
using Pumps = std::map<std::int64_t, std::vector<InputEvent>>;

struct Recorded {
    std::string text;
    std::vector<std::string> frames;
};

Recorded record(const Pumps& pumps, std::int64_t total_frames) {
    Engine e;
    register_scenes(e);
    Input::get();
    auto& probe = e.ensure_module<InputProbe>();
    auto out = std::make_unique<std::ostringstream>();
    auto* text = out.get();
    auto& rec = e.ensure_module<PlayRecorder>(e, std::move(out));
    e.prefs().set_int("Coins", 12);
    e.prefs().set_string("Name", "Big Bun");
    rec.begin(42);
    e.start("Hall");
    rec.scenario_line({"start", "Hall"});
    for (std::int64_t f = 1; f <= total_frames; ++f) {
        if (auto it = pumps.find(f); it != pumps.end())
            for (const InputEvent& ev : it->second)
                Input::push(ev);
        e.frame(kFrame);
    }
    rec.finish();
    return {text->str(), probe.frames};
}

Recorded replay(const std::string& text, int& result, std::string& log) {
    Engine e;
    register_scenes(e);
    Input::get();
    auto& probe = e.ensure_module<InputProbe>();
    std::ostringstream out;
    ScenarioRunner runner(e, runtime_scenario_hooks(nullptr), out);
    result = runner.load_text(text, "recording") ? runner.run() : 2;
    log = out.str();
    return {text, probe.frames};
}

Vec2 px(float x, float y) {
    return {x, y};
}

// A window hands the game whatever arrived between two frames: a press with the moves after
// it, moves and the release, a key with a move, a hovering mouse, a second finger. The
// recording gives the game one line a frame, so the replay sees what the recorded game saw,
// frame for frame, and ends in the same scene with the same saved values.
TEST(PlayRecorder, AReplaySeesTheInputTheRecordedGameSaw) {
    Pumps pumps;
    pumps[2] = {InputEvent::move(px(100, 100)), InputEvent::move(px(120, 110))};  // hovering
    pumps[4] = {InputEvent::move(px(300, 200)), InputEvent::down(px(301, 201)),
                InputEvent::move(px(340, 230)), InputEvent::move(px(380, 260))};
    pumps[5] = {InputEvent::key_down(Key::space), InputEvent::move(px(420, 280)),
                InputEvent::down(px(900, 500), 7)};  // a second finger does not play
    pumps[6] = {InputEvent::key_up(Key::space), InputEvent::move(px(421, 280))};
    for (int f = 7; f < 40; ++f)  // a slow drag: a pixel a frame
        pumps[f] = {InputEvent::move(px(421.0f + static_cast<float>(f - 6), 280))};
    pumps[40] = {InputEvent::move(px(600, 300)), InputEvent::up(px(610, 305)),
                 InputEvent::up(px(900, 500), 7)};
    pumps[41] = {InputEvent::down(px(200, 200)), InputEvent::up(px(200, 200))};  // a quick tap
    pumps[50] = {InputEvent::key_down(Key::escape), InputEvent::key_up(Key::escape)};
    Recorded live = record(pumps, 70);

    int result = -1;
    std::string log;
    Recorded again = replay(live.text, result, log);
    EXPECT_EQ(result, 0) << live.text << log;
    EXPECT_EQ(again.frames, live.frames) << live.text;
    EXPECT_NE(live.text.find("seed 42\nfresh\n"), std::string::npos) << live.text;
    EXPECT_NE(live.text.find("pref set Name string \"Big Bun\""), std::string::npos);
    EXPECT_NE(live.text.find("expect scene Kitchen"), std::string::npos) << live.text;
    EXPECT_NE(live.text.find("expect pref Coins == 12"), std::string::npos) << live.text;
    int releases = 0;
    for (const std::string& f : live.frames) {
        EXPECT_EQ(f.find("n=2"), std::string::npos) << f;  // the second finger never played
        releases += f.find("up=1") != std::string::npos;
    }
    EXPECT_EQ(releases, 2) << "the drag and the tap each end with a release";
}

// A minute of slow dragging stays a short file: a move is written once the finger is a
// little way on or some frames have passed; the release still lands exactly where it was.
TEST(PlayRecorder, SlowMovesAreThinnedAndTheReleaseIsExact) {
    Pumps pumps;
    pumps[2] = {InputEvent::down(px(100, 360))};
    const int frames = 60 * 60;
    for (int f = 3; f < 3 + frames; ++f)
        pumps[f] = {InputEvent::move(px(100.0f + 0.1f * static_cast<float>(f - 2), 360))};
    pumps[3 + frames] = {InputEvent::up(px(100.0f + 0.1f * frames, 360))};
    Recorded live = record(pumps, frames + 10);

    std::istringstream in(live.text);
    std::string line, last_pointer;
    int moves = 0;
    while (std::getline(in, line)) {
        if (line.rfind("pointer move", 0) == 0) ++moves;
        if (line.rfind("pointer", 0) == 0) last_pointer = line;
    }
    EXPECT_LE(moves, frames / PlayRecorder::kMoveFrames + 1);
    EXPECT_GT(moves, 0);
    Vec2 end = screen_to_world(px(100.0f + 0.1f * frames, 360));
    EXPECT_EQ(last_pointer.rfind("pointer up ", 0), 0u) << last_pointer;
    std::istringstream words(last_pointer.substr(11));
    float x = 0, y = 0;
    words >> x >> y;
    EXPECT_NEAR(x, end.x, 0.001);
    EXPECT_NEAR(y, end.y, 0.001);

    int result = -1;
    std::string log;
    EXPECT_EQ(replay(live.text, result, log).frames.size(), live.frames.size());
    EXPECT_EQ(result, 0) << log;
}

// Lines of a scripted play that change the game without input are copied where they ran,
// and checks and screenshots are not.
TEST(PlayRecorder, ScriptLinesThatChangeTheGameAreCopied) {
    Engine e;
    register_scenes(e);
    Input::get();
    auto out = std::make_unique<std::ostringstream>();
    auto* text = out.get();
    auto& rec = e.ensure_module<PlayRecorder>(e, std::move(out));
    rec.begin(1);
    std::ostringstream log;
    ScenarioRunner script(e, runtime_scenario_hooks(nullptr), log);
    ASSERT_TRUE(
        script.load_text("start Hall\nwait 0.5\npref set Level int 3\n"
                         "expect pref Level == 3\nstart Kitchen\nwait 0.1\n"));
    script.set_line_observer([&](const std::vector<std::string>& w) { rec.scenario_line(w); });
    ASSERT_EQ(script.run(), 0) << log.str();
    rec.finish();
    EXPECT_NE(text->str().find("start Hall\nframes 30\npref set Level int 3\nstart Kitchen\n"
                               "expect scene Kitchen\nframes 6\nexpect scene Kitchen\n"
                               "expect pref Level == 3\n"),
              std::string::npos)
        << text->str();
}

}  // namespace
