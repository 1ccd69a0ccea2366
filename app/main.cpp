// snackshack: starts the game at the first scene of the build list.

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/game_entry.h"
#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "game/scenes/build_list.h"

namespace {

std::unique_ptr<engine::PrefStore> open_store(const app::Options& o) {
    namespace fs = std::filesystem;
    fs::path folder =
        o.data_dir.empty() ? engine::SqlitePrefStore::default_folder() : fs::path(o.data_dir);
    fs::path file = folder / "prefs.sqlite";
    if (o.fresh) {
        // Never throw a player's progress away: the old file is kept beside the new one.
        std::error_code ec;
        if (fs::exists(file, ec)) {
            fs::path backup = file;
            backup += ".before-fresh";
            fs::rename(file, backup, ec);
            if (ec) {
                SNACK_ERROR("--fresh: could not move " << file.string() << " aside ("
                                                       << ec.message()
                                                       << "); running on an empty store in memory");
                return std::make_unique<engine::MemoryPrefStore>();
            }
        }
    }
    return std::make_unique<engine::SqlitePrefStore>(file);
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
    engine.set_prefs(open_store(opt));

    std::string first = opt.scene.empty() ? engine.build_list().front() : opt.scene;
    if (!engine.start(first)) return 2;

    if (!opt.headless) {
        std::fprintf(stderr, "no window yet: running headless\n");
        opt.headless = true;
    }
    engine::VirtualClock clock;
    long long frames = opt.frames    ? *opt.frames
                       : opt.seconds ? static_cast<long long>(*opt.seconds * 60.0 + 0.5)
                                     : 600;
    for (long long i = 0; i < frames && !engine.quit_requested(); ++i)
        engine.frame(clock.next_frame_time());
    std::printf("ran %lld frames, scene '%s'\n", static_cast<long long>(engine.time().frame_count),
                engine.active_scene().name().c_str());
    engine.quit();
    return 0;
}
