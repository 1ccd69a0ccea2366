#pragma once
// Scenario scripts: a line-based script that plays the game on the virtual clock and checks
// what happened. Each line prints "ok" or "FAIL: why" with its line number; run() gives
// 0 when every expectation held, 1 when one failed, 2 for a malformed script or an unknown
// object, class or field.

#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/value.h"

namespace engine {

struct ScenarioLine {
    int number = 0;
    std::string text;
    std::vector<std::string> words;
};

// Splits a line into words; double quotes group words with spaces. False on an open quote.
bool split_scenario_words(const std::string& line, std::vector<std::string>& out);

// What the runner needs from layers it does not own: the pointer and keys, texts of text
// components, screenshots, the session fields, the advertising fake and the sound log.
struct ScenarioHooks {
    // Pointer in world coordinates (the main camera converts).
    std::function<void(Vec2 world)> pointer_down;
    std::function<void(Vec2 world)> pointer_move;
    std::function<void()> pointer_up;
    std::function<bool(const std::string& key, bool down)> key;
    // Where a tap on this object lands, in world coordinates (UI elements know their rect).
    std::function<std::optional<Vec2>(GameObject&)> tap_point;
    std::function<std::optional<std::string>(GameObject&)> text_of;
    std::function<bool(const std::string& path, std::string& why)> screenshot;
    std::function<std::optional<Value>(const std::string& field)> session_field;
    // "ad rewarded complete|skip"
    std::function<void(bool complete)> next_rewarded;
    // "expect ad KIND WHAT": true when it holds; why says what was seen instead.
    std::function<bool(const std::string& kind, const std::string& what, std::string& why)>
        expect_ad;
    // Every call the service fakes took so far ("open_url ADDRESS", "interstitial onNext").
    std::function<std::vector<std::string>()> service_calls;
    // Sounds played since the last call (and forgets them).
    std::function<std::vector<std::string>()> take_sounds;
};

class ScenarioRunner {
  public:
    ScenarioRunner(Engine& engine, ScenarioHooks hooks, std::ostream& out);

    // Reads and checks the whole script first; false with a message on a malformed line.
    bool load_file(const std::string& path);
    bool load_text(const std::string& text, const std::string& source = "scenario");
    int run();
    // Plays on in a game another tool has started: the lines need no "start" first.
    void play_on_started_game() { started_ = true; }
    // Hears every line just before it runs (a recording copies the ones that are not input).
    void set_line_observer(std::function<void(const std::vector<std::string>& words)> f) {
        observer_ = std::move(f);
    }

    static constexpr double kFrameTime = 1.0 / 60.0;
    // "expect position NAME X Y": world x and y within this of the numbers given; "expect
    // scale NAME X Y": the local scale's x and y, within the same.
    static constexpr double kPositionTolerance = 0.01;

  private:
    enum class Result { ok, fail, fatal };
    Result execute(const ScenarioLine& line, std::string& why);
    Result expect(const ScenarioLine& line, std::string& why);
    void frames(long long n);
    void run_seconds(double s);
    GameObject* find_active(const std::string& name, std::string& why);
    GameObject* find_any(const std::string& name) const;
    std::optional<Vec2> tap_point(GameObject& obj);
    Result drag(Vec2 from, Vec2 to, double seconds);
    bool check_started(std::string& why);
    // Every object name met so far, looked at after each line.
    void remember_names();

    Engine& engine_;
    ScenarioHooks hooks_;
    std::function<void(const std::vector<std::string>&)> observer_;
    std::ostream& out_;
    std::string source_;
    std::vector<ScenarioLine> lines_;
    std::vector<std::string> sounds_;
    std::set<std::string> seen_names_;
    bool started_ = false;
    bool sounds_checked_ = false;
};

// Compares a value against the text of an expectation with one of == != < <= > >=.
// Numbers compare as numbers; texts only with == and !=. False with why on a mismatch.
bool compare_values(const Value& actual, const std::string& op, const std::string& expected,
                    std::string& why);
bool is_comparison(const std::string& op);

}  // namespace engine
