// Frame cost of the effect models: many particle systems, many animators, many sounding sources.
#include <benchmark/benchmark.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"

using namespace engine;

namespace {

// Each benchmark starts an engine on an empty scene, adds state.range(0) objects of one kind
// straight to it and then times plain frames, so the growth from one Arg to the next is the cost
// of that component.
constexpr double kFrame = 1.0 / 60;

void start_empty(Engine& e) {
    e.register_scene("S", [](Scene&) {});
    e.start("S");
}

// state.range(0) systems, each holding about 400 particles once warmed up.
void BM_ParticleFrame(benchmark::State& state) {
    Engine e;
    start_empty(e);
    for (int i = 0; i < state.range(0); ++i) {
        auto& ps = e.create_object("fx").add_component<ParticleSystem>();
        ps.emission.rate_over_time = 200;
        ps.main.start_lifetime = 2;
        ps.main.gravity_modifier = 0.5f;
    }
    // 180 frames make 3 seconds, longer than the 2-second lifetime, so births and deaths balance
    // before timing starts: 200 a second for 2 seconds.
    for (int i = 0; i < 180; ++i)
        e.frame(kFrame);
    for (auto _ : state)
        e.frame(kFrame);
    // Worked out from the settings above, not counted, so it must follow any change to the rate or
    // lifetime.
    state.counters["particles"] = static_cast<double>(state.range(0) * 400);
}
BENCHMARK(BM_ParticleFrame)->Arg(10)->Arg(50);

void BM_AnimatorFrame(benchmark::State& state) {
    Engine e;
    start_empty(e);
    AnimationClip clip;
    clip.loop = true;
    // Each track ends where it began, or a full turn later, so the loop has no jump.
    clip.add(AnimatedProperty::position_x, {{0, 0}, {0.5f, 1}, {1, 0}})
        .add(AnimatedProperty::scale, {{0, 1}, {0.5f, 1.2f}, {1, 1}})
        .add(AnimatedProperty::rotation_z, {{0, 0}, {1, 360}});
    for (int i = 0; i < state.range(0); ++i)
        e.create_object("anim").add_component<Animator>().add_state("loop", clip);
    e.frame(kFrame);
    for (auto _ : state)
        e.frame(kFrame);
}
BENCHMARK(BM_AnimatorFrame)->Arg(100)->Arg(1000);

void BM_AudioFrame(benchmark::State& state) {
    Engine e;
    start_empty(e);
    // The sources below find the clip by this name.
    audio().clips().add("loop", 1.0);
    for (int i = 0; i < state.range(0); ++i) {
        auto& src = e.create_object("speaker").add_component<AudioSource>();
        src.clip = "loop";
        src.loop = true;
        src.play();
    }
    for (auto _ : state)
        e.frame(kFrame);
}
BENCHMARK(BM_AudioFrame)->Arg(32);

}  // namespace
