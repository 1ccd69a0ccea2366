// Frame cost of the tween engine: 5,000 running position tweens, one frame per iteration.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/tween/fluent.h"
#include "engine/tween/hash_tween.h"
#include "engine/tween/tween_engine.h"

namespace {

using namespace engine;

constexpr int kTweens = 5000;
constexpr double kFrame = 1.0 / 60;

// Objects each running a ping-pong position tween that never ends, eases mixed.
void build(Engine& e, bool hash) {
    // The lambda captures hash by value because the engine keeps the function and runs it when the
    // scene is built, not here.
    e.register_scene("Bench", [hash](Scene& s) {
        for (int i = 0; i < kTweens; ++i) {
            GameObject& o = s.create("Obj" + std::to_string(i));
            // Targets and durations repeat with different periods (17, 5 and 7), so the tweens
            // don't run in step. Durations go from 0.5 s to 2 s: i = 6 gives 0.5 + 6 * 0.25 = 2.
            Vec3 to{static_cast<float>(i % 17), static_cast<float>(i % 5), 0};
            float time = 0.5f + static_cast<float>(i % 7) * 0.25f;
            // Both branches use the same target, duration and endless there-and-back looping. The
            // ease is i modulo a different count in each, so the two mixes need not match.
            if (hash)
                htween::move_to(o, {{"position", to},
                                    {"time", time},
                                    {"easetype", i % kEaseCodeCount},
                                    {"looptype", "pingPong"}});
            else
                tween::move(o.transform(), to, time)
                    .ease(static_cast<Ease>(i % kEaseCount))
                    .loops(-1, LoopType::Yoyo);
        }
    });
    e.start("Bench");
    // Runs one frame ahead of the timed loop, which keeps first-frame work out of the measurement.
    e.frame(kFrame);
}

// Steps the tween engine directly, leaving out the rest of the frame that BM_Frame5000FluentMoves
// includes.
void BM_Advance5000FluentMoves(benchmark::State& state) {
    Engine e;
    build(e, false);
    TweenEngine& tweens = TweenEngine::get();
    for (auto _ : state)
        tweens.advance(kFrame, kFrame);
    // Read after the loop, so the table shows how many tweens were still held at the end.
    state.counters["tweens"] = static_cast<double>(tweens.size());
    state.SetLabel("goal: under 0.5 ms per frame");
}
BENCHMARK(BM_Advance5000FluentMoves)->Unit(benchmark::kMicrosecond);

void BM_Advance5000HashMoves(benchmark::State& state) {
    Engine e;
    build(e, true);
    TweenEngine& tweens = TweenEngine::get();
    for (auto _ : state)
        tweens.advance(kFrame, kFrame);
    state.counters["tweens"] = static_cast<double>(tweens.size());
    state.SetLabel("goal: under 0.5 ms per frame");
}
BENCHMARK(BM_Advance5000HashMoves)->Unit(benchmark::kMicrosecond);

// The whole frame around them (5,000 objects without components).
void BM_Frame5000FluentMoves(benchmark::State& state) {
    Engine e;
    build(e, false);
    for (auto _ : state)
        e.frame(kFrame);
    state.SetLabel("goal: under 0.5 ms per frame");
}
BENCHMARK(BM_Frame5000FluentMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
