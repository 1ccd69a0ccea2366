/*
 * Plays the game unattended, at random or as a crawl, and turns the outcome into an exit code.
 * Both modes wrap the engine in an Explorer that carries the game's scenario hooks. Random play
 * hands the monkey's result straight back. The crawl yields a map of scenes, exits and problems,
 * which is then judged step by step, each shortfall that is not excused adding to one failure
 * counter.
 */
#include "app/explore_run.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "app/game_entry.h"
#include "engine/automation/crawler.h"
#include "engine/automation/monkey.h"
#include "engine/core/engine.h"
#include "engine/core/text_file.h"
#include "game/scenes/kit/build_list.h"
#include "game/shell/session/GameManager1.h"

namespace app {
namespace {

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Every way out found from the scene, with where it led.
std::string ways_out(const engine::CrawlMap& map, const std::string& scene) {
    std::string out;
    std::vector<std::string> seen;
    for (const auto& e : map.exits) {
        std::string way = e.via + " -> " + e.to;
        // An exit with the same trigger and the same target is listed once; the same target by
        // another trigger is listed again. An empty result means that no exit was found.
        if (e.from != scene || listed(seen, way)) continue;
        seen.push_back(way);
        out += (out.empty() ? "" : "; ") + way;
    }
    return out;
}

}  // namespace

int run_monkey(engine::Engine& engine, const Options& opt, engine::FakeServices& fakes) {
    engine::MonkeyOptions mo;
    // The optional is tested, not its value, so --seed 0 is a fixed seed like any other number.
    // Without --seed each run draws a new one.
    mo.seed = opt.seed ? *opt.seed : std::random_device{}();
    // Dereferenced without a check: call this only when --monkey was given.
    mo.events = *opt.monkey;
    if (!opt.scene.empty()) {
        if (!engine.has_scene(opt.scene)) {
            std::cerr << "error: --scene: no scene named '" << opt.scene << "'\n";
            return 2;
        }
        mo.scenes = {opt.scene};
    } else {
        mo.scenes = engine.build_list();
    }
    engine::Explorer explorer(engine, game::scenario_hooks(engine, &fakes));
    return engine::Monkey(explorer, mo, std::cout).run();
}

int run_crawl(engine::Engine& engine, const Options& opt, engine::FakeServices& fakes) {
    engine::CrawlOptions co;
    // The crawl starts at the head of the build list, which must not be empty; --scene has no
    // effect here.
    co.first = engine.build_list().front();
    co.budget_seconds = opt.crawl_seconds;
    std::filesystem::path steps =
        opt.crawl_steps.empty() ? std::filesystem::path(SNACK_SOURCE_DIR) / "scenarios" / "crawl"
                                : std::filesystem::path(opt.crawl_steps);
    // A station played differently in a flow has SCENE@FLOW.steps; only there does the flow
    // tell two visits apart.
    co.flow = [steps](const std::string& scene) -> std::string {
        const game::GameManager1& s = game::GameManager1::Instance();
        // Order mode wins when both fields are 1.
        std::string flow = s._G_Order_Mode == 1 ? "order" : s._G_Level_Scene == 1 ? "level" : "";
        std::error_code ec;
        if (flow.empty() || !std::filesystem::exists(steps / (scene + "@" + flow + ".steps"), ec))
            return "";
        return flow;
    };
    co.steps_for = [steps](const std::string& scene,
                           const std::string& flow) -> std::optional<std::string> {
        std::error_code ec;
        std::filesystem::path file = steps / (scene + (flow.empty() ? "" : "@" + flow) + ".steps");
        if (!std::filesystem::exists(file, ec)) return std::nullopt;
        std::string why;
        std::optional<std::string> text = engine::read_text_file(file.string(), why);
        if (!text) std::cout << "crawl: " << file.string() << ": " << why << "\n";
        return text;
    };
    engine::Explorer explorer(engine, game::scenario_hooks(engine, &fakes));
    engine::CrawlMap map = engine::Crawler(explorer, co, std::cout).run();

    // How each scene reached was left, then what the game as a whole still lacks.
    int failures = 0;
    for (const auto& problem : map.problems) {
        // A known dead end is said as such; a crash never is allowed.
        bool known =
            problem.find("no way out") != std::string::npos &&
            std::any_of(opt.crawl_allow_known.begin(), opt.crawl_allow_known.end(),
                        [&](const std::string& n) { return problem.rfind(n + ": ", 0) == 0; });
        if (known) std::cout << "crawl: known for now: " << problem << "\n";
        if (!known) ++failures;
    }
    for (const auto& scene : map.reached) {
        std::string ways = ways_out(map, scene);
        // This line only reports. A dead end counts as a failure through map.problems above, not
        // here.
        std::cout << "crawl: " << scene << ": " << (ways.empty() ? "NO WAY OUT" : ways) << "\n";
    }
    const auto& unbuilt = game::scenes_still_to_build();
    for (const auto& scene : engine.build_list()) {
        if (map.was_reached(scene)) continue;
        bool to_come = listed(unbuilt, scene) || !engine.has_scene(scene);
        // --crawl-allow-unbuilt excuses only scenes still to come, whereas a name in
        // --crawl-allow-known excuses that scene even if it is built.
        bool allowed = (to_come && opt.crawl_allow_unbuilt) || listed(opt.crawl_allow_known, scene);
        std::cout << "crawl: " << (allowed ? "" : "FAIL: ") << scene << ": never reached by playing"
                  << (to_come ? " (not built yet)" : "") << (allowed ? ", allowed for now" : "")
                  << "\n";
        if (!allowed) ++failures;
    }
    // Counted on top of the loop above: two unbuilt scenes on the build list, unreached and not
    // allowed by name, make three failures in all.
    if (!unbuilt.empty() && !opt.crawl_allow_unbuilt) {
        std::cout << "crawl: FAIL: " << unbuilt.size() << " scene(s) still to build\n";
        ++failures;
    }
    if (map.out_of_time) {
        std::cout << "crawl: FAIL: ran out of its " << opt.crawl_seconds
                  << " s before every scene was played\n";
        ++failures;
    }
    if (!opt.crawl_map.empty()) {
        std::ofstream out(opt.crawl_map);
        engine::write_scene_map_dot(map, engine.build_list(), out);
        // A stream that failed to open stays failed through the writing, so this one test catches
        // that too.
        if (!out) {
            std::cout << "crawl: FAIL: could not write " << opt.crawl_map << "\n";
            ++failures;
        }
    }
    std::cout << "crawl: " << map.reached.size() << " of " << engine.build_list().size()
              << " scenes reached, " << map.exits.size() << " ways out found: "
              << (failures ? "FAILED (" + std::to_string(failures) + ")" : "passed") << "\n";
    // Codes other than 0 and 1 go out unchanged, even with no failures counted. A 1 is left to the
    // counter, so a crawl whose only problems are known ones returns 0.
    if (map.worst_code != 0 && map.worst_code != 1) return map.worst_code;
    return failures ? 1 : 0;
}

}  // namespace app
