// snackshack: starts the game at the first scene of the build list, in a window or headless,
// or plays a scenario.

#include <cstdio>
#include <iostream>
#include <memory>

#include "app/explore_run.h"
#include "app/game_entry.h"
#include "app/headless.h"
#include "app/options.h"
#include "app/recording.h"
#include "app/store_setup.h"
#include "app/window_loop.h"
#include "engine/audio/audio_system.h"
#include "engine/automation/scene_dump.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/media/sound_bank.h"
#include "engine/media/sprite_catalog.h"
#include "engine/media/svg_cache.h"
#include "engine/platform/sdl_audio_backend.h"
#include "engine/services/fake_services.h"
#include "engine/services/services.h"
#include "engine/services/settings.h"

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
    if (!app::open_recording(engine, opt)) return 2;

    // Sprite sizes come from the drawings, the same for the window and headless runs.
    engine::resolve_sprites_on_demand(engine::SvgCache().folder());
    // Every clip's length is known up front; the window also plays them. Shared with the
    // window's sound device, which mixes from it until the engine's audio closes that device.
    auto sounds = std::make_shared<engine::SoundBank>();
    sounds->load_folder(engine::SoundBank::default_folder());
    engine::register_sound_bank_clips(*sounds);
    // Lines with words in the voice table play at the voice level.
    engine::AudioChannels::set_sorter([](std::string_view clip) {
        return app::voice_lines().has(clip) ? engine::SoundChannel::voice
                                            : engine::AudioChannels::channel_by_name(clip);
    });

    engine::Settings settings = engine::Settings::load(engine::Settings::default_file());
    int rc = 0;
    bool windowed = false;
    if (!opt.headless) {
        // The window gets the desktop placeholders; without a display we fall back to headless.
        windowed =
            app::run_window(engine, opt, engine::Services::install_desktop(settings), sounds);
    }
    if (!windowed) {
        // Headless runs and scenarios get the recording fakes (adverts decided by the script).
        engine::FakeServices& fakes = engine::Services::install_fakes(settings);
        if (opt.monkey)
            rc = app::run_monkey(engine, opt, fakes);
        else if (opt.crawl)
            rc = app::run_crawl(engine, opt, fakes);
        else
            rc = opt.scenario.empty() ? app::run_headless(engine, opt)
                                      : app::run_scenario(engine, opt, fakes);
    }
    if (!app::finish_recording(engine) && rc == 0) rc = 1;
    if (opt.inspect) engine::dump_scene(engine, std::cout);
    engine.quit();
    return rc;
}

// Sanitizer builds: one-time allocations inside system libraries are not our leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libglib\nleak:libgobject\nleak:librsvg\nleak:libpango\nleak:"
           "libSDL2\n"
           "leak:libdbus\nleak:libX11\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
