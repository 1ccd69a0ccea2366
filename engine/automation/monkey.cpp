/*
 * Plays random input into scenes and reports the ones that crash or get stuck. run() starts one
 * branch per scene with at most two going at once, collects them oldest first and folds their
 * results into one exit code. Inside the branch play() starts the scene, then on each turn looks
 * up what can be tapped, rolls for a kind of event and sends it through the Explorer. Its report
 * travels back as the branch's text, and run() prints that with a replay line for a scene that
 * failed. The choices depend on the seed and the scene's name, not on which scenes ran before.
 */
#include "engine/automation/monkey.h"

#include <map>
#include <random>
#include <sstream>

namespace engine {
namespace {

// Each scene's stream comes from the seed and the scene's name, so a scene replays alone.
std::uint64_t scene_seed(unsigned long long seed, const std::string& scene) {
    std::uint64_t h = 1469598103934665603ull ^ seed;
    // Reading the name as unsigned char gives bytes above 127 the same value whether or not plain
    // char is signed; the multiplication wraps, which is well defined for unsigned types.
    for (unsigned char c : scene)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

// How often each kind of event comes, out of 100.
struct EventMix {
    // The five add up to 100. play() subtracts the first four in turn and gives the pause whatever
    // is left, here the rolls 94 to 99.
    int tap_target = 58;
    int tap_anywhere = 12;
    int drag_piece = 20;
    int back_key = 4;
    int pause = 6;
};
constexpr EventMix kMix{};

constexpr std::size_t kSideBySide = 2;

}  // namespace

Monkey::Monkey(Explorer& explorer, MonkeyOptions options, std::ostream& out)
    : x_(explorer), opt_(std::move(options)), out_(out) {}

int Monkey::run() {
    out_ << "monkey: seed " << opt_.seed << ", " << opt_.events << " events a scene, "
         << opt_.scenes.size() << " scene(s)\n";
    // worst is the exit code: 0 while all holds, 1 for a scene that failed by its own report, and
    // the branch's code once one has stopped. A later stop replaces an earlier one.
    int worst = 0, failed = 0;
    // Two scenes play side by side (each branch is a process of its own); their lines come
    // out in the build list's order.
    std::vector<std::pair<std::string, StartedBranch>> running;
    auto finish_oldest = [&] {
        // The pair is copied out before the erase, which destroys the element. The caller must
        // make sure running is not empty.
        auto [scene, started] = running.front();
        running.erase(running.begin());
        Branch b = finish_apart(started);
        out_ << b.report;
        if (b.ok()) return;
        ++failed;
        // Code 1 without a kill is play()'s own failure, already explained in its report, so only
        // other endings get a line here.
        if (b.code != 1 || b.killed) {
            out_ << "monkey: FAIL: " << scene << ": the game stopped (" << b.how() << ")\n";
            worst = b.code;
        } else if (worst == 0) {
            // Set only over 0, so a stuck scene does not hide the code of a branch that stopped
            // earlier.
            worst = 1;
        }
        out_ << "monkey: replay: tools/monkey.sh --seed " << opt_.seed << " --events "
             << opt_.events << " --scene \"" << scene << "\"\n";
    };
    for (const std::string& scene : opt_.scenes) {
        if (!x_.engine().has_scene(scene)) {
            out_ << "monkey: " << scene << ": not built yet, skipped\n";
            continue;
        }
        // Waits for the oldest branch even if the newer one is done first; that is what keeps the
        // printed order.
        if (running.size() == kSideBySide) finish_oldest();
        running.emplace_back(
            scene, start_apart([&, scene](std::ostream& report) { return play(scene, report); }));
    }
    while (!running.empty())
        finish_oldest();
    out_ << "monkey: seed " << opt_.seed << ": "
         << (failed ? "FAILED in " + std::to_string(failed) + " scene(s)" : "passed") << "\n";
    return worst;
}

int Monkey::play(const std::string& scene, std::ostream& report) {
    // The choices here have their own generator, apart from the engine's, so random numbers drawn
    // by the game do not shift them.
    std::mt19937_64 rng(scene_seed(opt_.seed, scene));
    // Gives 0 to n - 1; n must be above 0, which holds for the target list because an empty one is
    // dealt with earlier in the turn.
    auto chance = [&](int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); };
    auto unit = [&] { return static_cast<float>(rng() % 10000) / 10000.0f; };
    Engine& e = x_.engine();
    e.random().seed(scene_seed(opt_.seed, scene));
    if (!e.start(scene)) {
        report << "monkey: FAIL: " << scene << ": it would not start\n";
        return 1;
    }
    std::map<std::string, long long> events;
    std::vector<std::string> order;
    long long first_load = x_.scene_loads();
    for (long long i = 0; i < opt_.events; ++i) {
        std::string here = x_.scene();
        // The map sorts by name, so order keeps the scenes as they were first visited for the
        // report.
        if (!events.count(here)) order.push_back(here);
        ++events[here];
        std::vector<PlayTarget> targets = x_.targets();
        if (targets.empty()) {
            // With nothing to tap, the turn goes to finding a way on. It still counts as one event
            // of the total, so a run of such turns ends too.
            WayOn w = x_.way_on(opt_.patience);
            if (!w.found) {
                report << "monkey: FAIL: " << scene << ": stuck in " << here << " after " << i
                       << " events: nothing to tap, the back key does nothing and no timer "
                       << "leads on within " << opt_.patience << " s\n";
                return 1;
            }
            continue;
        }
        int roll = chance(100);
        // Each step takes one weight off the roll until it drops below zero. A roll of 75 goes to
        // 17, then 5, then -15, which is a drag.
        if ((roll -= kMix.tap_target) < 0) {
            x_.tap(targets[static_cast<std::size_t>(chance(static_cast<int>(targets.size())))].at);
        } else if ((roll -= kMix.tap_anywhere) < 0) {
            x_.tap(Explorer::screen_point(unit(), unit()));
        } else if ((roll -= kMix.drag_piece) < 0) {
            // The pointers lead into targets, which stays unchanged for the rest of this turn.
            std::vector<const PlayTarget*> pieces;
            for (const auto& t : targets)
                if (!t.ui) pieces.push_back(&t);
            Vec2 from =
                pieces.empty()
                    ? Explorer::screen_point(unit(), unit())
                    : pieces[static_cast<std::size_t>(chance(static_cast<int>(pieces.size())))]->at;
            // The drag lasts from 0.1 s to just under 0.4 s and may end anywhere on the screen.
            x_.drag(from, Explorer::screen_point(unit(), unit()), 0.1 + 0.3 * unit());
        } else if ((roll -= kMix.back_key) < 0) {
            x_.back_key();
        } else {
            // A pause of 0.3 s to just under 1.5 s; it skips the short breath that follows the
            // other events.
            x_.run(0.3 + 1.2 * unit());
            continue;
        }
        // A breath between events, as short as a child's.
        x_.run(static_cast<double>(chance(4)) * ScenarioRunner::kFrameTime);
    }
    report << "monkey: " << scene << ": " << opt_.events << " events";
    // The count for each scene is given only when the play left the first one.
    if (order.size() > 1) {
        report << " (";
        for (std::size_t i = 0; i < order.size(); ++i)
            report << (i ? ", " : "") << order[i] << " " << events[order[i]];
        report << ")";
    }
    long long changes = x_.scene_loads() - first_load;
    report << ", " << changes << " scene change" << (changes == 1 ? "" : "s") << ", left in "
           << x_.scene() << "\n";
    return 0;
}

}  // namespace engine
