/*
 * Explores a game depth first by recursion: explore() settles a scene and tries its ways out, and
 * whichever step sees a new scene load calls moved_on(), which explores that scene in turn. Trials
 * run through apart() in a forked child, which sends its whole map back as tab-separated text that
 * replaces the parent's. A tap that neither left nor covered anything is then repeated in the
 * parent, so the scene moves forward there. The finished map can be drawn as a Graphviz graph.
 */
#include "engine/automation/crawler.h"

#include <algorithm>
#include <chrono>
#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace {

// A monotonic clock with an arbitrary zero: only differences between two readings mean anything.
double wall_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Names travel between branches one field a tab.
std::string field(std::string s) {
    // A tab left in a name would add a field and make read() skip the line; a newline would cut
    // the record in two.
    std::replace(s.begin(), s.end(), '\t', ' ');
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
}

std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : line) {
        if (c == '\t') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last field has no tab after it. This push also gives an empty line one empty field, so
    // read() can look at f[0] without a check.
    out.push_back(cur);
    return out;
}

std::set<std::string> paths(const std::vector<PlayTarget>& targets) {
    std::set<std::string> out;
    for (const auto& t : targets)
        out.insert(t.path);
    return out;
}

std::string dot_text(const std::string& s) {
    std::string out;
    // Quotes are escaped; a backslash is left for "\n", a line break in the label.
    for (char c : s) {
        if (c == '"') out += '\\';
        out += c;
    }
    return "\"" + out + "\"";
}

}  // namespace

bool CrawlMap::was_reached(const std::string& scene) const {
    return std::find(reached.begin(), reached.end(), scene) != reached.end();
}

bool CrawlMap::has_exit_from(const std::string& scene) const {
    return std::any_of(exits.begin(), exits.end(),
                       [&](const CrawlExit& e) { return e.from == scene; });
}

// Writes the complete map, not just what is new. A branch starts with a copy of its parent's map,
// so the parent can swap in the result without merging or doubling entries.
void CrawlMap::write(std::ostream& out) const {
    for (const auto& s : reached)
        out << "reached\t" << field(s) << "\n";
    for (const auto& s : explored)
        out << "explored\t" << field(s) << "\n";
    for (const auto& e : exits)
        out << "exit\t" << field(e.from) << "\t" << field(e.to) << "\t" << field(e.via) << "\n";
    for (const auto& p : problems)
        out << "problem\t" << field(p) << "\n";
    for (const auto& [scene, set] : tried)
        for (const auto& path : set)
            out << "tried\t" << field(scene) << "\t" << field(path) << "\n";
    if (out_of_time) out << "out-of-time\n";
    out << "code\t" << worst_code << "\n";
}

CrawlMap CrawlMap::read(const std::string& text) {
    CrawlMap m;
    std::istringstream in(text);
    std::string line;
    // Lines with an unknown first word or the wrong number of fields are passed over, which lets
    // apart() put its outcome line in the same report.
    while (std::getline(in, line)) {
        std::vector<std::string> f = split_tabs(line);
        if (f[0] == "reached" && f.size() == 2) m.reached.push_back(f[1]);
        if (f[0] == "explored" && f.size() == 2) m.explored.push_back(f[1]);
        if (f[0] == "exit" && f.size() == 4) m.exits.push_back({f[1], f[2], f[3]});
        if (f[0] == "problem" && f.size() == 2) m.problems.push_back(f[1]);
        if (f[0] == "tried" && f.size() == 3) m.tried[f[1]].insert(f[2]);
        if (f[0] == "out-of-time") m.out_of_time = true;
        if (f[0] == "code" && f.size() == 2) m.worst_code = std::atoi(f[1].c_str());
    }
    return m;
}

Crawler::Crawler(Explorer& explorer, CrawlOptions options, std::ostream& out)
    : x_(explorer), opt_(std::move(options)), out_(out) {}

bool Crawler::out_of_time() const {
    // Branches inherit started_ through the fork and read the same clock, so nested branches all
    // draw on one budget.
    return wall_seconds() - started_ > opt_.budget_seconds;
}

CrawlMap Crawler::run() {
    started_ = wall_seconds();
    if (!x_.engine().start(opt_.first)) {
        // Only the problem list tells of this failure; worst_code stays 0, since it is set from
        // branches alone.
        map_.problems.push_back("the first scene '" + opt_.first + "' would not start");
        return map_;
    }
    explore();
    return map_;
}

std::string Crawler::flow() const {
    return opt_.flow ? opt_.flow(x_.scene()) : std::string();
}

std::string Crawler::key() const {
    std::string f = flow();
    // Scene "shop" in flow "order" gives "shop@order"; without a flow it is just "shop". Explored
    // scenes and tried targets go by this key, while exits and reached scenes go by the plain
    // name.
    return f.empty() ? x_.scene() : x_.scene() + "@" + f;
}

std::string Crawler::label(const PlayTarget& t) const {
    auto it = opened_by_.find(t.path);
    // If a tap on "Menu" showed the target "Quit", the label is "Menu > Quit". Only the latest
    // opener is named, not a longer chain.
    return it == opened_by_.end() ? t.name : it->second + " > " + t.name;
}

std::string Crawler::apart(const std::string& scene, const std::string& what,
                           const std::function<std::string()>& act) {
    // Everything act does to the game, map_ and opened_by_ happens in the child's copy. Only the
    // map and the outcome word come back, so this process still has the scene as it was before the
    // trial.
    Branch b = run_apart([&](std::ostream& report) {
        std::string outcome = act();
        map_.write(report);
        report << "outcome\t" << outcome << "\n";
        return 0;
    });
    if (!b.ok()) {
        // The report of a failed branch is not read, so the map from before the trial stays, with
        // this problem added.
        map_.problems.push_back(scene + ": the game stopped after " + what + " (" + b.how() + ")");
        // The first code other than 0 or 1 is kept: 1 followed by 139 ends as 139, but 86 followed
        // by 139 stays 86.
        if (map_.worst_code == 0 || map_.worst_code == 1) map_.worst_code = b.code;
        out_ << "crawl: FAIL: " << map_.problems.back() << "\n";
        return "stopped";
    }
    map_ = CrawlMap::read(b.report);
    std::string outcome;
    std::istringstream in(b.report);
    std::string line;
    // The 8 is the length of "outcome" and its tab. Names in the map lines had their newlines
    // replaced, so none of them can start a line that looks like an outcome.
    while (std::getline(in, line))
        if (line.rfind("outcome\t", 0) == 0) outcome = line.substr(8);
    return outcome;
}

void Crawler::moved_on(const std::string& from, const std::string& via) {
    // Call this after the load: the engine's current scene is taken as the destination, so the
    // scene left behind has to be passed in.
    std::string to = x_.scene();
    map_.exits.push_back({from, to, via});
    out_ << "crawl: " << from << " -> " << to << " by " << via << "\n";
    std::string k = key();
    // This check ends cycles. With A leading to B and B back to A, the second arrival at A is
    // recorded as an exit but not explored again.
    if (std::find(map_.explored.begin(), map_.explored.end(), k) == map_.explored.end()) explore();
}

void Crawler::explore() {
    const std::string scene = x_.scene();
    const std::string here = key();
    if (!map_.was_reached(scene)) map_.reached.push_back(scene);
    // Marked before anything is played, so that a path leading back here during the recursion
    // finds the key already present.
    map_.explored.push_back(here);
    out_ << "crawl: exploring " << here << "\n";
    if (x_.run(opt_.settle, true)) {
        moved_on(scene, "timer");
        return;
    }
    // Counted after the settling time, so any later difference means the scene was left by the
    // steps or the taps. Counting loads rather than comparing names also catches a scene that
    // reloads itself.
    long long loads = x_.scene_loads();
    if (opt_.steps_for)
        if (std::optional<std::string> steps = opt_.steps_for(scene, flow())) {
            // The station played as its scenario plays it, then whatever it shows is tapped.
            std::ostringstream lines;
            ScenarioRunner runner(x_.engine(), x_.hooks(), lines);
            runner.play_on_started_game();
            // The steps run in this process, not in a branch, because the taps below must start
            // from the state they leave. Text that does not load counts as 2. A nonzero result is
            // only printed and does not become a problem.
            int rc = runner.load_text(*steps, scene + " steps") ? runner.run() : 2;
            if (rc != 0)
                out_ << "crawl: the steps for " << scene << " did not all hold:\n" << lines.str();
            if (x_.scene_loads() != loads) {
                moved_on(scene, "its steps");
                return;
            }
        }
    // False means this process is already past the scene and the next one has been dealt with, so
    // the trials below would hit the wrong scene. Running out of time gives true, and the back key
    // is still tried.
    if (!tap_round(here, loads, "timer")) return;
    apart(scene, "the back key", [&] {
        long long before_key = x_.scene_loads();
        x_.back_key();
        x_.run(opt_.tap_wait, true);
        if (x_.scene_loads() == before_key) return "stayed";
        moved_on(scene, "back key");
        return "left";
    });
    // The long wait is the last resort, played only when neither taps nor the back key found an
    // exit. Exits are looked up by scene name, so one found in another flow counts as well.
    if (!map_.has_exit_from(scene) && !out_of_time())
        apart(scene, "a wait", [&] {
            if (!x_.run(opt_.patience, true)) return "stayed";
            moved_on(scene, "timer");
            return "left";
        });
    // With the budget spent, a missing exit proves nothing, so it is not reported.
    if (!map_.has_exit_from(scene) && !out_of_time()) {
        map_.problems.push_back(scene + ": no way out (no button, no back key, no timer leads " +
                                "to another scene)");
        out_ << "crawl: FAIL: " << map_.problems.back() << "\n";
    }
}

bool Crawler::tap_round(const std::string& here, long long loads, std::string last) {
    const std::string scene = x_.scene();
    // The scene can go on to another a while after the tap that started it (a telephone
    // that rings first): whenever that is seen, the last tap made here led away.
    for (int n = 0; n < opt_.taps_per_scene; ++n) {
        if (x_.scene_loads() != loads) {
            moved_on(scene, last);
            return false;
        }
        if (out_of_time()) {
            map_.out_of_time = true;
            return true;
        }
        std::vector<PlayTarget> targets = x_.targets();
        // Nothing to tap for now (a gift opening, a panel sliding in): the child waits.
        for (double waited = 0; targets.empty() && waited < opt_.patience; waited += 0.5) {
            if (x_.run(0.5, true)) {
                moved_on(scene, last);
                return false;
            }
            targets = x_.targets();
        }
        SNACK_TRACE("crawl: " << here << ": " << targets.size() << " targets");
        // Looked up anew each round, because apart() replaces map_ and with it the set this refers
        // to.
        std::set<std::string>& tried = map_.tried[here];
        auto it = std::find_if(targets.begin(), targets.end(),
                               [&](const PlayTarget& t) { return !tried.count(t.path); });
        if (it == targets.end()) return true;
        const PlayTarget t = *it;
        // Recorded before the branch starts, so that the child knows of it and a crash there does
        // not lead to the same tap again.
        tried.insert(t.path);
        const std::string via = label(t);
        const std::set<std::string> before = paths(targets);
        // What a tap shows is remembered as opened by it, to name the way out through it.
        auto note_new = [&] {
            for (const auto& p : paths(x_.targets()))
                if (!before.count(p) && !opened_by_.count(p)) opened_by_[p] = t.name;
        };
        std::string outcome = apart(scene, "a tap on " + via, [&] {
            // A scene switches at the end of the frame of the release, inside the tap.
            long long before_tap = x_.scene_loads();
            x_.tap(t.at);
            x_.run(opt_.tap_wait, true);
            if (x_.scene_loads() != before_tap) {
                moved_on(scene, via);
                return "left";
            }
            std::set<std::string> after = paths(x_.targets());
            // Covered means that at least one earlier target is gone. From A and B, a tap leaving
            // B and C is covered; one leaving A, B and C is not, and C is then tapped in a later
            // round.
            bool covered = std::any_of(before.begin(), before.end(),
                                       [&](const std::string& p) { return !after.count(p); });
            if (!covered) return "stayed";
            // A pop-up or a panel over the scene: its own buttons are played here.
            note_new();
            // Uses the same key, so targets tapped inside the pop-up are also marked as tried for
            // the scene. The result can be ignored, since any exit found is already in the map
            // that goes back.
            tap_round(here, x_.scene_loads(), via);
            return "covered";
        });
        SNACK_TRACE("crawl: " << here << ": a tap on " << via << ": " << outcome);
        // After "left", "covered" or "stopped" the game here has not seen the tap, so the next
        // round picks another target from the same state.
        if (outcome != "stayed") continue;
        // Nothing left and nothing was covered: the scene plays on with the tap made.
        x_.tap(t.at);
        // From here on, a scene change that comes by itself is credited to this tap.
        last = via;
        x_.run(opt_.tap_wait, true);
        if (x_.scene_loads() != loads) {
            moved_on(scene, via);
            return false;
        }
        // Repeated here because what the branch noted in its own opened_by_ was lost with the
        // child.
        note_new();
    }
    if (x_.scene_loads() != loads) {
        moved_on(scene, last);
        return false;
    }
    return true;
}

void write_scene_map_dot(const CrawlMap& map, const std::vector<std::string>& all,
                         std::ostream& out) {
    out << "digraph scenes {\n"
        << "  graph [rankdir=LR, fontname=\"DejaVu Sans\", bgcolor=white, nodesep=0.25, "
           "ranksep=0.6];\n"
        << "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#fff3c4\", "
           "color=\"#c98a1b\", fontname=\"DejaVu Sans\", fontsize=11];\n"
        << "  edge [color=\"#8a6d3b\", fontname=\"DejaVu Sans\", fontsize=8];\n";
    // A scene with no way out stands out in red.
    for (const auto& s : map.reached)
        out << "  " << dot_text(s)
            << (map.has_exit_from(s) ? ""
                                     : " [label=" + dot_text(s + "\\n(no way out)") +
                                           ", fillcolor=\"#ffd6d6\", color=\"#c0392b\"]")
            << ";\n";
    // Scenes from the full list that play did not reach are gathered in a dashed box of their own.
    out << "  subgraph cluster_unreached {\n"
        << "    label=\"not reached by playing yet\"; style=dashed; color=\"#bbbbbb\"; "
           "fontcolor=\"#777777\"; fontsize=10;\n";
    for (const auto& s : all)
        if (!map.was_reached(s))
            out << "    " << dot_text(s)
                << " [style=\"rounded,dashed\", color=\"#999999\", fontcolor=\"#777777\"];\n";
    out << "  }\n";
    // One arrow for each pair of scenes, named by up to two of its ways.
    std::vector<std::pair<std::string, std::string>> pairs;
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> ways;
    for (const auto& e : map.exits) {
        auto key = std::make_pair(e.from, e.to);
        // The map sorts its keys, so a separate list keeps the pairs in the order they were first
        // met.
        if (!ways.count(key)) pairs.push_back(key);
        auto& v = ways[key];
        if (std::find(v.begin(), v.end(), e.via) == v.end()) v.push_back(e.via);
    }
    for (const auto& key : pairs) {
        const auto& v = ways[key];
        // Each pair was entered together with its first way, so v[0] exists. Five ways give two
        // names and "+3 more".
        std::string text = v[0];
        if (v.size() > 1) text += "\\n" + v[1];
        if (v.size() > 2) text += "\\n+" + std::to_string(v.size() - 2) + " more";
        std::string escaped;
        // Only quotes are escaped; the backslash of each "\n" must stay as it is for Graphviz to
        // break the line there.
        for (char c : text)
            if (c == '"')
                escaped += "\\\"";
            else
                escaped += c;
        out << "  " << dot_text(key.first) << " -> " << dot_text(key.second) << " [label=\""
            << escaped << "\"];\n";
    }
    out << "}\n";
}

}  // namespace engine
