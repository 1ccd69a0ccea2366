// Frame cost of the runtime core: updates, waiting routines, and the preference store.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/prefs/sqlite_pref_store.h"

namespace {

using namespace engine;

// Builds each load before the timed loop, so that only the repeated work is measured: whole engine
// frames in three benchmarks, writes followed by a save in the other. The first two start a scene
// and run one untimed frame before they measure plain frames. Where a SQLite store is used, it
// lives in a directory of the benchmark's own under the system's temporary folder, cleared first
// so that data from an earlier run cannot change the figures.
struct Spinner : Component {
    float angle = 0;
    void update() override { angle += static_cast<float>(time().delta_time) * 90.0f; }
};

// The wait is very long against a 1/60 step, so in almost every frame a routine is only checked,
// not resumed. The endless loop waits again afterwards, so the number of waiting routines does not
// fall.
struct Waiter : Component {
    Routine forever() {
        for (;;)
            co_await wait(1000.0);
    }
};

void BM_FrameWith2000Updates(benchmark::State& state) {
    Engine e;
    e.register_scene("Bench", [](Scene& s) {
        for (int i = 0; i < 2000; ++i)
            s.create("Obj" + std::to_string(i)).add_component<Spinner>();
    });
    e.start("Bench");
    e.frame(1.0 / 60);
    for (auto _ : state)
        e.frame(1.0 / 60);
    state.SetLabel("goal: under 100 us per frame");
}
BENCHMARK(BM_FrameWith2000Updates)->Unit(benchmark::kMicrosecond);

void BM_FrameWith10000WaitingRoutines(benchmark::State& state) {
    Engine e;
    e.register_scene("Bench", [](Scene& s) {
        auto& w = s.create("Waiters").add_component<Waiter>();
        (void)w;
    });
    e.start("Bench");
    // The scene has to be built by now: the result of find is used without a check, so the name
    // must stay the one given in the scene function.
    auto* w = e.find("Waiters")->get_component<Waiter>();
    for (int i = 0; i < 10000; ++i)
        w->start_routine(w->forever());
    e.frame(1.0 / 60);
    for (auto _ : state)
        e.frame(1.0 / 60);
    state.SetLabel("goal: under 200 us per frame");
}
BENCHMARK(BM_FrameWith10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

void BM_Store10000WritesThenSave(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "snack-bench-store";
    std::filesystem::remove_all(dir);
    SqlitePrefStore store(dir / "prefs.sqlite");
    int round = 0;
    for (auto _ : state) {
        // The round number makes each value differ from the one saved before: key5 gets 6 in the
        // first round and 7 in the second.
        ++round;
        for (int i = 0; i < 10000; ++i)
            store.set_int("key" + std::to_string(i), i + round);
        store.save();
    }
    state.SetLabel("goal: under 30 ms");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Store10000WritesThenSave)->Unit(benchmark::kMillisecond);

// A scene change as the game makes one: the frame that switches scenes, saving the store on the
// way. The in-memory store is the floor; "same value" is a scene that writes back what is
// already saved (as the menus do with the balance), "one change" a round that earned a coin.
void BM_SceneChangeWithSave(benchmark::State& state) {
    // The order ties three places together: the Arg numbers, these values and kLabels. Arg(2), for
    // example, is one_change and reads "one coin changed".
    enum Store { memory, same_value, one_change };
    const auto kind = static_cast<Store>(state.range(0));
    auto dir = std::filesystem::temp_directory_path() / "snack-bench-scene-change";
    std::filesystem::remove_all(dir);
    {
        // The inner block ends the engine before its directory is removed.
        Engine e;
        if (kind != memory) e.set_prefs(std::make_unique<SqlitePrefStore>(dir / "prefs.sqlite"));
        auto build = [](Scene& s) {
            for (int i = 0; i < 50; ++i)
                s.create("Obj" + std::to_string(i)).add_component<Spinner>();
        };
        e.register_scene("A", build);
        e.register_scene("B", build);
        e.start("A");
        e.prefs().set_int("TotalCoin", 100);
        e.prefs().save();
        int coins = 100;
        // Scene A is running at first, so the changes go to B, then A, then B: each load_scene
        // names the other scene.
        bool to_b = true;
        for (auto _ : state) {
            if (kind == one_change) ++coins;
            e.prefs().set_int("TotalCoin", coins);
            e.load_scene(to_b ? "B" : "A");
            to_b = !to_b;
            e.frame(1.0 / 60);
        }
    }
    static const char* const kLabels[] = {"in-memory store (floor)", "same value written back",
                                          "one coin changed"};
    state.SetLabel(std::string(kLabels[kind]) + "; goal: well inside a 16.7 ms frame");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SceneChangeWithSave)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
