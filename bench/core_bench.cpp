// Frame cost of the runtime core: updates, waiting routines, and the preference store.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/prefs/sqlite_pref_store.h"

namespace {

using namespace engine;

struct Spinner : Component {
    float angle = 0;
    void update() override { angle += static_cast<float>(time().delta_time) * 90.0f; }
};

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
        ++round;
        for (int i = 0; i < 10000; ++i)
            store.set_int("key" + std::to_string(i), i + round);
        store.save();
    }
    state.SetLabel("goal: under 30 ms");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Store10000WritesThenSave)->Unit(benchmark::kMillisecond);

}  // namespace
