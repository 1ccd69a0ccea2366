/*
 * Reads scenario text and plays it against the engine line by line. load_text() splits the lines
 * into words and has check_shape() test each one, so execute() and expect() can index words and
 * convert numbers without checking again. Time passes only through frames(), which also gathers
 * the sounds that expect() looks at. A line ends as ok, as a failure that is counted, or as fatal,
 * which stops the run; run() turns that into 0, 1 or 2. Commands go to the engine directly or
 * through the hooks, and a hook that is not set is reported instead of called.
 */
#include "engine/automation/scenario.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/screen.h"
#include "engine/core/text_file.h"

namespace engine {
namespace {

// The messages in check_shape() spell this limit out as text, so the two have to change together.
constexpr int kLargestScreenSide = 16384;

bool parse_number(const std::string& s, double& out) {
    return parse_finite(s, out);
}

// The values of numbers check_shape has already accepted.
template <typename T>
T whole(const std::string& s) {
    // The result of the parse is not looked at here; calling this on a word check_shape() has not
    // accepted would lose the error.
    T v{};
    parse_whole(s, v);
    return v;
}
float single(const std::string& s) {
    float v = 0;
    parse_finite_float(s, v);
    return v;
}
double seconds(const std::string& s) {
    double v = 0;
    parse_duration(s, v);
    return v;
}

std::string quote(const std::string& s) {
    return "'" + s + "'";
}

// The shape of every command: its words after the first, checked before anything runs.
bool check_shape(const std::vector<std::string>& w, std::string& why) {
    // The line must have at least one word and why must come in empty, because need() fills it
    // only when nothing more exact is there.
    auto n = w.size();
    const std::string& c = w[0];
    // A number in the right place but out of its range says so; any other slip gives the form.
    auto need = [&](bool ok, const char* form) {
        if (!ok && why.empty()) why = std::string("expected: ") + form;
        return ok;
    };
    // "frames -1" is answered with "'-1' is not a whole number of frames...", while "frames" alone
    // gives "expected: frames N".
    auto number = [&](bool ok, const std::string& text, const char* what) {
        if (!ok) why = quote(text) + " is not " + what;
        return ok;
    };
    auto secs = [&](const std::string& t) {
        double v = 0;
        return number(parse_duration(t, v), t, "a number of seconds from 0 to 1e15");
    };
    auto count = [&](const std::string& t) {
        long long v = 0;
        return number(parse_whole(t, v) && v >= 0, t,
                      "a whole number of frames from 0 to 9223372036854775807");
    };
    auto int_value = [&](const std::string& t) {
        int v = 0;
        return number(parse_whole(t, v), t, "a whole number from -2147483648 to 2147483647");
    };
    auto float_value = [&](const std::string& t) {
        float v = 0;
        return number(parse_finite_float(t, v), t, "a finite number within a float's range");
    };
    auto seed_value = [&](const std::string& t) {
        unsigned long long v = 0;
        return number(parse_whole(t, v), t, "a whole number from 0 to 18446744073709551615");
    };
    // Takes the parsed coordinates of "expect position" and "expect scale"; only whether they
    // parse matters here.
    double d = 0;
    // The word count stands first in these conditions, and && stops there, so a word that does not
    // exist is not read.
    if (c == "seed") return need(n == 2 && seed_value(w[1]), "seed N");
    if (c == "fresh" || c == "release") return need(n == 1, c == "fresh" ? "fresh" : "release");
    // The type word decides how the value is checked: "pref set best int 2.5" is refused, while a
    // string may be anything.
    if (c == "pref")
        return need(n == 5 && w[1] == "set" &&
                        (w[3] == "string" || ((w[3] == "int" && int_value(w[4])) ||
                                              (w[3] == "float" && float_value(w[4])))),
                    "pref set KEY int|float|string VALUE");
    if (c == "start") return need(n == 2, "start SCENE");
    if (c == "screen") {
        auto side = [&](const std::string& t) {
            int v = 0;
            return number(parse_whole(t, v) && v >= 1 && v <= kLargestScreenSide, t,
                          "a whole number of pixels from 1 to 16384");
        };
        return need(n == 3 && side(w[1]) && side(w[2]), "screen WIDTH HEIGHT");
    }
    if (c == "wait") return need(n == 2 && secs(w[1]), "wait SECONDS");
    if (c == "frames") return need(n == 2 && count(w[1]), "frames N");
    if (c == "tap" || c == "press") return need(n == 2, "tap|press NAME");
    if (c == "hold") return need(n == 3 && secs(w[2]), "hold NAME SECONDS");
    if (c == "drag") {
        // The third word chooses the form: "to" takes another object, and anything else is held to
        // the "by" form with two offsets.
        if (n >= 3 && w[2] == "to")
            return need((n == 4 || (n == 5 && secs(w[4]))), "drag NAME to NAME [SECONDS]");
        return need(n >= 5 && w[2] == "by" && float_value(w[3]) && float_value(w[4]) &&
                        (n == 5 || (n == 6 && secs(w[5]))),
                    "drag NAME by DX DY [SECONDS]");
    }
    if (c == "pointer")
        return need(n == 4 && (w[1] == "down" || w[1] == "move" || w[1] == "up") &&
                        float_value(w[2]) && float_value(w[3]),
                    "pointer down|move|up X Y");
    if (c == "key")
        return need(n == 3 && (w[2] == "down" || w[2] == "up" || w[2] == "tap"),
                    "key NAME down|up|tap");
    if (c == "ad")
        return need(n == 3 && w[1] == "rewarded" && (w[2] == "complete" || w[2] == "skip"),
                    "ad rewarded complete|skip");
    if (c == "call" || c == "call-class")
        return need(n == 3 || (n == 4 && int_value(w[3])), "call NAME OPERATION [INT]");
    if (c == "screenshot") return need(n == 2, "screenshot PATH");
    if (c == "expect") {
        // Each expectation needs at least one word after its kind, so w[1] and w[2] can be read
        // from here on.
        if (n < 3) return need(false, "expect WHAT ...");
        const std::string& k = w[1];
        if (k == "scene") return need(n == 3, "expect scene NAME");
        if (k == "active" || k == "inactive" || k == "exists" || k == "missing")
            return need(n == 3, "expect active|inactive|exists|missing NAME");
        if (k == "text") return need(n == 4, "expect text NAME VALUE");
        if (k == "has" || k == "lacks") return need(n == 4, "expect has|lacks NAME CLASS");
        if (k == "position" || k == "scale")
            return need(n == 5 && parse_number(w[3], d) && parse_number(w[4], d),
                        "expect position|scale NAME X Y");
        // The operator is checked here, so compare_values() only meets the six it knows when a
        // scenario calls it.
        if (k == "pref" || k == "session")
            return need(n == 5 && is_comparison(w[3]), "expect pref|session KEY OP VALUE");
        // The dot must have something on both sides: ".score" and "Game." are refused. Finding a
        // dot first also means the word is not empty when front() and back() are read.
        if (k == "static" || k == "field")
            return need(n == 5 && is_comparison(w[3]) && w[2].find('.') != std::string::npos &&
                            w[2].front() != '.' && w[2].back() != '.',
                        "expect static|field CLASS.FIELD OP VALUE");
        if (k == "ad")
            return need(
                n == 4 && (w[2] == "interstitial" || w[2] == "banner" || w[2] == "rewarded"),
                "expect ad interstitial|banner|rewarded PLACEMENT-OR-STATE");
        if (k == "sound") return need(n == 3, "expect sound CLIP");
        if (k == "service" || k == "no-service")
            return need(n == 3, "expect service|no-service CALL");
        why = "unknown expectation " + quote(k);
        return false;
    }
    why = "unknown command " + quote(c);
    return false;
}

Value pref_value(const PrefStore& p, const std::string& key, bool& found) {
    auto it = p.values().find(key);
    found = it != p.values().end();
    if (!found) return Value{std::int64_t{0}};  // a missing key reads 0
    // Whole numbers and floats are widened to the types Value holds, so one comparison serves
    // prefs, session fields and script fields.
    if (auto* i = std::get_if<int>(&it->second)) return Value{std::int64_t{*i}};
    if (auto* f = std::get_if<float>(&it->second)) return Value{static_cast<double>(*f)};
    return Value{std::get<std::string>(it->second)};
}

}  // namespace

bool is_comparison(const std::string& op) {
    static const std::set<std::string> ops = {"==", "!=", "<", "<=", ">", ">="};
    return ops.count(op) != 0;
}

bool compare_values(const Value& actual, const std::string& op, const std::string& expected,
                    std::string& why) {
    double want = 0;
    // The expected word decides the kind of comparison: if it reads as a number and the actual
    // value is not text, the two are compared as numbers.
    bool numeric_expected = parse_number(expected, want);
    // Turns "true" and "false" into 1 and 0, so a bool can be checked by word or by number.
    if (std::holds_alternative<bool>(actual) && (expected == "true" || expected == "false")) {
        numeric_expected = true;
        want = expected == "true" ? 1 : 0;
    }
    bool ok = false;
    if (numeric_expected && !is_text(actual)) {
        double got = to_number(actual);
        // The tolerance is 0.0001 up to a size of 1 and grows with the wanted value beyond that.
        // For 5000 it is 0.5, so 5000.4 equals it and is not greater.
        double tol = 1e-4 * std::max(1.0, std::fabs(want));
        if (op == "==")
            ok = std::fabs(got - want) <= tol;
        else if (op == "!=")
            ok = std::fabs(got - want) > tol;
        else if (op == "<")
            ok = got < want - tol;
        else if (op == "<=")
            ok = got <= want + tol;
        else if (op == ">")
            ok = got > want + tol;
        else if (op == ">=")
            ok = got >= want - tol;
    } else {
        // As text the match is exact: a stored string "7.0" does not equal 7, though a number 7.0
        // would.
        std::string got = to_string(actual);
        if (op == "==")
            ok = got == expected;
        else if (op == "!=")
            ok = got != expected;
        else {
            // Ordering two texts is refused with its own message, not answered with a plain
            // failure.
            why = "cannot order texts with " + op + " (got " + quote(got) + ")";
            return false;
        }
    }
    if (!ok) why = "got " + quote(to_string(actual)) + ", wanted " + op + " " + quote(expected);
    return ok;
}

bool split_scenario_words(const std::string& line, std::vector<std::string>& out) {
    out.clear();
    std::string cur;
    // have marks that a word has begun even if it holds no characters yet; that is how "" comes
    // out as an empty word.
    bool in_quote = false, have = false;
    for (char ch : line) {
        if (in_quote) {
            // Inside quotes all else is kept as it stands, including blanks and #. There is no
            // escape, so a double quote cannot be part of a word.
            if (ch == '"')
                in_quote = false;
            else
                cur += ch;
        } else if (ch == '"') {
            // A quote may open in the middle of a word: ab"c d" gives the single word abc d.
            in_quote = true;
            have = true;
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (have) out.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += ch;
            have = true;
        }
    }
    if (have) out.push_back(cur);
    // False means a quote was still open at the end of the line; the words found so far are in out
    // all the same.
    return !in_quote;
}

ScenarioRunner::ScenarioRunner(Engine& engine, ScenarioHooks hooks, std::ostream& out)
    : engine_(engine), hooks_(std::move(hooks)), out_(out) {}

bool ScenarioRunner::load_file(const std::string& path) {
    // A folder opens as a stream that reads nothing, which would pass as an empty script; a
    // device such as /dev/zero never ends.
    std::string why;
    std::optional<std::string> text = read_text_file(path, why);
    if (!text) {
        out_ << path << ": cannot read the scenario file: " << why << "\n";
        return false;
    }
    return load_text(*text, path);
}

bool ScenarioRunner::load_text(const std::string& text, const std::string& source) {
    source_ = source;
    // Loading replaces the earlier script. Bad lines are all reported in one pass, and false is
    // returned if there was any, though the good lines stay in lines_.
    lines_.clear();
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    bool good = true;
    while (std::getline(in, raw)) {
        // Blank and comment lines are counted too, so the numbers in messages match the file.
        ++number;
        ScenarioLine line{number, raw, {}};
        if (!split_scenario_words(raw, line.words)) {
            out_ << source_ << ":" << number << ": FAIL: unclosed quote\n";
            good = false;
            continue;
        }
        // A first word that is empty, written "", is not skipped: its [0] reads the terminating
        // null character, and check_shape() then refuses it as an unknown command.
        if (line.words.empty() || line.words[0][0] == '#') continue;
        std::string why;
        if (!check_shape(line.words, why)) {
            out_ << source_ << ":" << number << ": FAIL: " << why << "\n";
            good = false;
            continue;
        }
        lines_.push_back(std::move(line));
    }
    return good;
}

int ScenarioRunner::run() {
    int failures = 0;
    for (const ScenarioLine& line : lines_) {
        std::string why;
        // The observer is told before the line runs, while the frame count is still the one the
        // line starts from.
        if (observer_) observer_(line.words);
        Result r = execute(line, why);
        // Names are gathered after each line, so an object removed by a later one is still known
        // to have existed when "expect missing" asks.
        remember_names();
        out_ << source_ << ":" << line.number << ": " << line.text;
        if (r == Result::ok) {
            out_ << "  ok\n";
            continue;
        }
        out_ << "  FAIL: " << why << "\n";
        // A fatal result leaves at once without the summary line, since the lines after it would
        // run against a game in the wrong state.
        if (r == Result::fatal) return 2;
        ++failures;
    }
    out_ << source_ << ": "
         << (failures ? "FAILED, " + std::to_string(failures) + " expectation(s)" : "passed")
         << "\n";
    return failures ? 1 : 0;
}

void ScenarioRunner::frames(long long n) {
    // Expectations in a row all see the same sounds; the list is emptied only when a frame is
    // about to run, so "frames 0" keeps it.
    if (n > 0 && sounds_checked_) {
        sounds_.clear();
        sounds_checked_ = false;
    }
    // A game that asks to quit ends the loop early, and the remaining frames are not run.
    for (long long i = 0; i < n && !engine_.quit_requested(); ++i) {
        engine_.frame(kFrameTime);
        // Sounds are fetched after each frame and added up, so a long wait loses none of them.
        if (hooks_.take_sounds)
            for (auto& s : hooks_.take_sounds())
                sounds_.push_back(std::move(s));
    }
}

void ScenarioRunner::remember_names() {
    engine_.for_each_object([this](GameObject& o) {
        seen_names_.insert(o.name());
        // Returning true keeps the walk going to the next object.
        return true;
    });
}

void ScenarioRunner::run_seconds(double s) {
    // Rounds to the nearest whole frame: at 60 frames a second 0.5 s is 30 frames, and less than
    // half a frame is none.
    frames(std::llround(s / kFrameTime));
}

GameObject* ScenarioRunner::find_any(const std::string& name) const {
    if (name.find('/') != std::string::npos) {
        // A path: walk it through every object, active or not.
        GameObject* found = nullptr;
        std::string_view path = name;
        if (path.front() == '/') path.remove_prefix(1);
        // "/Canvas/Panel/Ok" loses its leading slash and splits into the head "Canvas" and the
        // rest "Panel/Ok".
        std::size_t slash = path.find('/');
        std::string head(path.substr(0, slash));
        std::string rest(slash == std::string_view::npos ? "" : path.substr(slash + 1));
        engine_.for_each_object([&](GameObject& o) {
            // Only an object without a parent can be the head of a path. If several share the
            // name, each is tried until one has the rest of the path below it.
            if (o.transform().parent() || o.name() != head) return true;
            Transform* t = rest.empty() ? &o.transform() : o.transform().find(rest);
            if (t) found = &t->game_object();
            return found == nullptr;
        });
        return found;
    }
    return engine_.find_any(name);
}

GameObject* ScenarioRunner::find_active(const std::string& name, std::string& why) {
    GameObject* o = engine_.find(name);
    if (!o) {
        // The second, wider search serves only the message: it tells an object that is switched
        // off from a name that does not exist.
        GameObject* any = find_any(name);
        why = any ? "object " + quote(name) + " is inactive" : "no object named " + quote(name);
    }
    return o;
}

std::optional<Vec2> ScenarioRunner::tap_point(GameObject& obj) {
    // Falls back to the object's own position when the hook is not set or has no answer. A point
    // therefore comes back either way, and callers dereference it without a test.
    if (hooks_.tap_point)
        if (auto p = hooks_.tap_point(obj)) return p;
    return obj.transform().position().xy();
}

bool ScenarioRunner::check_started(std::string& why) {
    if (started_) return true;
    why = "no scene started yet (use: start SCENE)";
    return false;
}

ScenarioRunner::Result ScenarioRunner::drag(Vec2 from, Vec2 to, double seconds) {
    hooks_.pointer_down(from);
    frames(1);
    // At least one step, so a drag of 0 seconds still reaches its end and the division below is by
    // 1 or more. At 60 frames a second 0.5 s makes 30 moves, and 32 frames with the press and the
    // release.
    long long steps = std::max<long long>(1, std::llround(seconds / kFrameTime));
    for (long long i = 1; i <= steps; ++i) {
        // t runs from 1/steps to exactly 1, so the last move is at the end point before the
        // pointer is lifted.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        hooks_.pointer_move(Vec2::lerp_unclamped(from, to, t));
        frames(1);
    }
    hooks_.pointer_up();
    frames(1);
    return Result::ok;
}

ScenarioRunner::Result ScenarioRunner::execute(const ScenarioLine& line, std::string& why) {
    const auto& w = line.words;
    const std::string& c = w[0];
    // What stands above check_started() may come before the first scene: expectations, the seed,
    // the store, the screen and "start" itself.
    if (c == "expect") return expect(line, why);
    if (c == "seed") {
        engine_.random().seed(whole<unsigned long long>(w[1]));
        return Result::ok;
    }
    if (c == "fresh") {
        engine_.prefs().delete_all();
        engine_.prefs().save();
        return Result::ok;
    }
    if (c == "pref") {
        if (w[3] == "int")
            engine_.prefs().set_int(w[2], whole<int>(w[4]));
        else if (w[3] == "float")
            engine_.prefs().set_float(w[2], single(w[4]));
        else
            engine_.prefs().set_string(w[2], w[4]);
        return Result::ok;
    }
    if (c == "screen") {
        Screen::set_size(whole<int>(w[1]), whole<int>(w[2]));
        return Result::ok;
    }
    if (c == "start") {
        // Looked up before anything changes, so a wrong name leaves the running scene as it was.
        if (!engine_.has_scene(w[1])) {
            why = "no scene named " + quote(w[1]);
            return Result::fatal;
        }
        // The engine is started once; a later "start" loads the scene into the engine that is
        // already running.
        if (!started_) {
            engine_.start(w[1]);
            started_ = true;
        } else {
            engine_.load_scene(w[1]);
        }
        // One frame lets the scene begin before the next line. PlayRecorder counts on exactly one
        // here and after a call.
        frames(1);
        return Result::ok;
    }
    if (!check_started(why)) return Result::fatal;
    if (c == "wait") {
        run_seconds(seconds(w[1]));
        return Result::ok;
    }
    if (c == "frames") {
        frames(whole<long long>(w[1]));
        return Result::ok;
    }
    if (c == "screenshot") {
        // A missing screenshot hook is only a failure, so the rest of the scenario still runs;
        // without the advertising fake the play itself would differ, and that is fatal.
        if (!hooks_.screenshot) {
            why = "screenshots are not available in this build";
            return Result::fail;
        }
        return hooks_.screenshot(w[1], why) ? Result::ok : Result::fail;
    }
    if (c == "ad") {
        if (!hooks_.next_rewarded) {
            why = "no advertising fake is installed";
            return Result::fatal;
        }
        hooks_.next_rewarded(w[2] == "complete");
        return Result::ok;
    }
    if (c == "call" || c == "call-class") {
        std::optional<int> arg;
        if (w.size() == 4) arg = whole<int>(w[3]);
        if (c == "call") {
            GameObject* o = find_active(w[1], why);
            if (!o) return Result::fatal;
            // At least one component must have the operation. Without this test a misspelt name
            // would reach nothing and the line would still pass.
            bool any = false;
            for (auto& comp : o->components())
                if (comp->class_info().find_method(w[2])) any = true;
            if (!any) {
                why = "nothing on " + quote(w[1]) + " has an operation " + quote(w[2]);
                return Result::fatal;
            }
            o->send_message(w[2], arg);
        } else {
            // The class, a live component of it and the operation are looked up one after another,
            // so the message says which of them is wrong.
            if (!ClassRegistry::find(w[1])) {
                why = "no script class " + quote(w[1]);
                return Result::fatal;
            }
            Component* comp = engine_.find_component_by_class(w[1]);
            if (!comp) {
                why = "no active " + w[1] + " in the scene";
                return Result::fatal;
            }
            if (!comp->class_info().find_method(w[2])) {
                why = w[1] + " has no operation " + quote(w[2]);
                return Result::fatal;
            }
            call_method(*comp, w[2], arg);
        }
        frames(1);
        return Result::ok;
    }
    if (c == "key") {
        if (!hooks_.key) {
            why = "keyboard input is not available";
            return Result::fatal;
        }
        bool ok = true;
        // "tap" is a press, a frame, then a release and the frame at the end, two frames in all.
        // An unknown key fails at the press, and the release is not tried.
        if (w[2] == "down" || w[2] == "tap") ok = hooks_.key(w[1], true);
        if (ok && w[2] == "tap") frames(1);
        if (ok && (w[2] == "up" || w[2] == "tap")) ok = hooks_.key(w[1], false);
        if (!ok) {
            why = "unknown key " + quote(w[1]);
            return Result::fatal;
        }
        frames(1);
        return Result::ok;
    }
    // Everything below drives the pointer.
    if (!hooks_.pointer_down || !hooks_.pointer_move || !hooks_.pointer_up) {
        why = "pointer input is not available";
        return Result::fatal;
    }
    if (c == "pointer") {
        Vec2 p{single(w[2]), single(w[3])};
        if (w[1] == "down")
            hooks_.pointer_down(p);
        else if (w[1] == "move")
            hooks_.pointer_move(p);
        else {
            hooks_.pointer_move(p);
            hooks_.pointer_up();
        }
        frames(1);
        return Result::ok;
    }
    if (c == "release") {
        hooks_.pointer_up();
        frames(1);
        return Result::ok;
    }
    // The commands left are tap, press, hold and drag, and all of them name an active object
    // first.
    GameObject* o = find_active(w[1], why);
    if (!o) return Result::fatal;
    Vec2 at = *tap_point(*o);
    if (c == "tap") {
        // The frame between press and release lets the game see the pointer down before it goes
        // up.
        hooks_.pointer_down(at);
        frames(1);
        hooks_.pointer_up();
        frames(1);
        return Result::ok;
    }
    if (c == "press") {
        // The pointer stays down after this line, until a "release" or a "pointer up" lifts it.
        hooks_.pointer_down(at);
        frames(1);
        return Result::ok;
    }
    if (c == "hold") {
        hooks_.pointer_down(at);
        run_seconds(seconds(w[2]));
        hooks_.pointer_up();
        frames(1);
        return Result::ok;
    }
    // drag
    Vec2 to;
    double secs = 0.5;
    if (w[2] == "to") {
        GameObject* target = find_active(w[3], why);
        if (!target) return Result::fatal;
        // The target's place is read once, before the press; if it moves during the drag, the
        // pointer does not follow.
        to = *tap_point(*target);
        if (w.size() == 5) secs = seconds(w[4]);
    } else {
        // The offset is in world units, counted from the point where the object is tapped.
        to = at + Vec2{single(w[3]), single(w[4])};
        if (w.size() == 6) secs = seconds(w[5]);
    }
    return drag(at, to, secs);
}

ScenarioRunner::Result ScenarioRunner::expect(const ScenarioLine& line, std::string& why) {
    const auto& w = line.words;
    // Sounds count "since the last expectation": the window restarts once time moves on.
    sounds_checked_ = true;
    const std::string& k = w[1];
    if (k == "sound") {
        // The clip's name must match exactly; how often or in which order it played is not looked
        // at.
        bool played = std::find(sounds_.begin(), sounds_.end(), w[2]) != sounds_.end();
        if (!played) {
            std::string seen;
            for (auto& s : sounds_)
                seen += (seen.empty() ? "" : ", ") + s;
            why = quote(w[2]) + " did not play (played: " + (seen.empty() ? "nothing" : seen) + ")";
        }
        return played ? Result::ok : Result::fail;
    }
    if (k == "service" || k == "no-service") {
        if (!hooks_.service_calls) {
            why = "no service fakes are installed";
            return Result::fatal;
        }
        // "service": this very call was made; "no-service": no call begins with the text.
        std::vector<std::string> calls = hooks_.service_calls();
        bool any = false;
        std::string seen;
        for (const std::string& c : calls) {
            bool match = k == "service" ? c == w[2] : c.rfind(w[2], 0) == 0;
            // For "no-service" the matching calls are gathered, so the message shows what was
            // asked against expectation.
            if (match && k == "no-service") seen += (seen.empty() ? "" : ", ") + quote(c);
            any = any || match;
        }
        if (k == "service" && !any) why = "no service call " + quote(w[2]);
        if (k == "no-service" && any) why = "the services were asked: " + seen;
        // One test for both kinds: "service" passes when there was a match, "no-service" when
        // there was none.
        return any == (k == "service") ? Result::ok : Result::fail;
    }
    if (k == "scene") {
        if (engine_.active_scene().name() == w[2]) return Result::ok;
        why = "scene is " + quote(engine_.active_scene().name());
        return Result::fail;
    }
    if (k == "active" || k == "inactive" || k == "exists" || k == "missing") {
        GameObject* any = find_any(w[2]);
        // "expect missing Drag_Script" holds before anything is removed, since no object bears
        // a class's name: a slip for "expect lacks OBJECT Drag_Script", so it is refused.
        if (k == "missing" && !any && !seen_names_.count(w[2]) && ClassRegistry::find(w[2])) {
            why = quote(w[2]) + " names a class, and no object was ever called that; to check " +
                  "a component is gone write: expect lacks OBJECT " + w[2];
            return Result::fatal;
        }
        // This search sees active objects only, while find_any() above sees all, so the two
        // together tell active, inactive and absent apart.
        bool active = engine_.find(w[2]) != nullptr;
        // "inactive" needs an object of the name and none that is active. With two called Star,
        // one of them on, "active" holds and "inactive" fails.
        bool ok = k == "active"     ? active
                  : k == "inactive" ? (any && !any->active_in_hierarchy() && !active)
                  : k == "exists"   ? any != nullptr
                                    : any == nullptr;
        if (!ok)
            why = !any     ? "no object named " + quote(w[2])
                  : active ? "it is active"
                           : "it is inactive";
        return ok ? Result::ok : Result::fail;
    }
    if (k == "has" || k == "lacks") {
        GameObject* o = find_any(w[2]);
        // A missing object is fatal even for "lacks"; otherwise a misspelt name would make the
        // check pass.
        if (!o) {
            why = "no object named " + quote(w[2]);
            return Result::fatal;
        }
        // The same goes for a class that is not registered, which no object could ever have.
        if (!ClassRegistry::find(w[3])) {
            why = "no class named " + quote(w[3]);
            return Result::fatal;
        }
        // A component destroyed this frame is already gone for the scripts.
        Component* c = o->get_component_by_class(w[3]);
        bool has = c && !c->destroying();
        if (has == (k == "has")) return Result::ok;
        why = quote(w[2]) + (has ? " still has " : " has no ") + w[3];
        return Result::fail;
    }
    if (k == "position" || k == "scale") {
        GameObject* o = find_any(w[2]);
        if (!o) {
            why = "no object named " + quote(w[2]);
            return Result::fatal;
        }
        // A scale is the object's own (local) scale, as the scripts set it.
        Vec3 p = k == "scale" ? o->transform().local_scale() : o->transform().position();
        double x = std::strtod(w[3].c_str(), nullptr), y = std::strtod(w[4].c_str(), nullptr);
        // Each axis is compared on its own, the tolerance itself included; z is not checked.
        if (std::fabs(p.x - x) <= kPositionTolerance && std::fabs(p.y - y) <= kPositionTolerance)
            return Result::ok;
        std::ostringstream seen;
        seen << (k == "scale" ? "its scale is (" : "it is at (") << p.x << ", " << p.y << ")";
        why = seen.str();
        return Result::fail;
    }
    if (k == "text") {
        GameObject* o = find_active(w[2], why);
        if (!o) return Result::fatal;
        // The hook may be missing or find no text; both end in the same fatal message.
        std::optional<std::string> t = hooks_.text_of ? hooks_.text_of(*o) : std::nullopt;
        if (!t) {
            why = quote(w[2]) + " shows no text";
            return Result::fatal;
        }
        // The text has to match in full, with its case and blanks.
        if (*t == w[3]) return Result::ok;
        why = "text is " + quote(*t);
        return Result::fail;
    }
    if (k == "pref") {
        bool found = false;
        Value v = pref_value(engine_.prefs(), w[2], found);
        return compare_values(v, w[3], w[4], why) ? Result::ok : Result::fail;
    }
    if (k == "session") {
        std::optional<Value> v = hooks_.session_field ? hooks_.session_field(w[2]) : std::nullopt;
        // An unknown field is a mistake in the scenario and so fatal, whereas a known one with the
        // wrong value only fails.
        if (!v) {
            why = "no session field " + quote(w[2]);
            return Result::fatal;
        }
        return compare_values(*v, w[3], w[4], why) ? Result::ok : Result::fail;
    }
    if (k == "static" || k == "field") {
        // The first dot divides class from field; check_shape() made sure there is one with text
        // on both sides.
        std::size_t dot = w[2].find('.');
        std::string cls = w[2].substr(0, dot), field = w[2].substr(dot + 1);
        const ClassInfo* info = ClassRegistry::find(cls);
        if (!info) {
            why = "no script class " + quote(cls);
            return Result::fatal;
        }
        Value v;
        // A static is read from the class alone, while a field needs a live component to read it
        // from.
        if (k == "static") {
            const StaticInfo* s = info->find_static(field);
            if (!s) {
                why = cls + " has no static " + quote(field);
                return Result::fatal;
            }
            v = s->get();
        } else {
            const FieldInfo* f = info->find_field(field);
            if (!f) {
                why = cls + " has no field " + quote(field);
                return Result::fatal;
            }
            Component* comp = engine_.find_component_by_class(cls);
            if (!comp) {
                why = "no active " + cls + " in the scene";
                // Only a failure, not fatal: class and field exist, so the line is sound and the
                // scene just has no such component now.
                return Result::fail;
            }
            v = f->get(*comp);
        }
        return compare_values(v, w[3], w[4], why) ? Result::ok : Result::fail;
    }
    // ad
    if (!hooks_.expect_ad) {
        why = "no advertising fake is installed";
        return Result::fatal;
    }
    // By now "ad" is the only kind left, as check_shape() refuses unknown ones.
    return hooks_.expect_ad(w[2], w[3], why) ? Result::ok : Result::fail;
}

}  // namespace engine
