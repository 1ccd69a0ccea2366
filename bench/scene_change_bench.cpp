// A scene change between two real scenes of the game, the hub and the vehicle choice, timed as
// the frame that makes it: the old scene torn down, the store saved (on disk, as the game keeps
// it), the new scene built and its first frame run. Goal: well inside a 16.7 ms frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/game_entry.h"
#include "engine/core/engine.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "game/shell/session/fresh_start.h"

namespace {

void BM_RealSceneChange(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "snack-bench-real-scene-change";
    std::filesystem::remove_all(dir);
    {
        game::start_statics_fresh();
        engine::Engine e;
        e.set_prefs(std::make_unique<engine::SqlitePrefStore>(dir / "prefs.sqlite"));
        game::register_game(e);
        const char* scenes[] = {"0_0_Main_Scene", "Main_Selection"};
        e.start(scenes[0]);
        for (int i = 0; i < 30; ++i)
            e.frame(1.0 / 60);
        int next = 1;
        for (auto _ : state) {
            e.load_scene(scenes[next]);
            e.frame(1.0 / 60);
            next = 1 - next;
        }
    }
    state.SetLabel("hub <-> vehicle choice; goal: well inside a 16.7 ms frame");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RealSceneChange)->Unit(benchmark::kMicrosecond);

}  // namespace
