// snackshack: starts the game at the first scene of the build list, or plays a scenario.

#include <cstdio>
#include <iostream>

#include "app/game_entry.h"
#include "app/options.h"
#include "app/store_setup.h"
#include "engine/automation/inspect.h"
#include "engine/automation/scenario.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/services/fake_services.h"
#include "engine/services/services.h"
#include "engine/services/settings.h"

namespace {

int run_scenario(engine::Engine& engine, const app::Options& opt, engine::FakeServices* fakes) {
    engine::ScenarioRunner runner(engine, game::scenario_hooks(engine, fakes), std::cout);
    if (!runner.load_file(opt.scenario)) return 2;
    return runner.run();
}

int run_headless(engine::Engine& engine, const app::Options& opt) {
    std::string first = opt.scene.empty() ? engine.build_list().front() : opt.scene;
    if (!engine.start(first)) return 2;
    engine::VirtualClock clock;
    long long frames = opt.frames    ? *opt.frames
                       : opt.seconds ? static_cast<long long>(*opt.seconds * 60.0 + 0.5)
                                     : 600;
    for (long long i = 0; i < frames && !engine.quit_requested(); ++i)
        engine.frame(clock.next_frame_time());
    std::printf("ran %lld frames, scene '%s'\n", static_cast<long long>(engine.time().frame_count),
                engine.active_scene().name().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::Options opt = app::parse_options(args);
    if (!opt.error.empty()) {
        std::fprintf(stderr, "error: %s\n%s", opt.error.c_str(), app::usage().c_str());
        return 2;
    }
    engine::log::set_trace_enabled(opt.trace);

    engine::Engine engine;
    game::register_game(engine);
    if (opt.list_scenes) {
        for (const auto& n : engine.build_list())
            std::printf("%s\n", n.c_str());
        return 0;
    }
    if (opt.seed) engine.random().seed(*opt.seed);
    engine.set_prefs(app::open_store(opt));

    engine::Input::get();
    // Headless runs and scenarios get the recording fakes (adverts decided by the script);
    // the window gets the desktop placeholders.
    engine::Settings settings = engine::Settings::load(engine::Settings::default_file());
    engine::FakeServices* fakes = nullptr;
    if (opt.headless || !opt.scenario.empty())
        fakes = &engine::Services::install_fakes(settings);
    else
        engine::Services::install_desktop(settings);

    if (!opt.headless) {
        std::fprintf(stderr, "no window yet: running headless\n");
        opt.headless = true;
    }
    int rc = opt.scenario.empty() ? run_headless(engine, opt) : run_scenario(engine, opt, fakes);
    if (opt.inspect) engine::dump_scene(engine, std::cout);
    engine.quit();
    return rc;
}
