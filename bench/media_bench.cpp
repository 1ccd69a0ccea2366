// Software drawing cost of one busy frame: 2,000 textured 64x64 sprites and 200 UI rectangles
// into a 1280x720 surface, for unturned sprites (the fast path), turned ones, and turned
// ones with bilinear filtering. Also the cost of mixing a second of sound from 16 voices.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/media/blit.h"
#include "engine/media/mixer.h"
#include "engine/media/sound_bank.h"
#include "engine/media/svg_cache.h"

namespace {

using namespace engine;

// Draws one made-up frame in software under three settings, and mixes sound in blocks. The three
// frame benchmarks share one function and fixed seeds, so they draw the same items at the same
// places and differ only in the sprites' turn and sampling.
struct Placement {
    float x, y, rotation;
};

std::vector<Placement> placements(int n, std::uint32_t seed) {
    std::vector<Placement> out;
    for (int i = 0; i < n; ++i) {
        // Unsigned arithmetic wraps by definition, so a seed gives the same list on every
        // platform. x runs from -40 to 1259 and y from -40 to 699, so some items hang over an edge
        // of the screen and clipping is part of the cost.
        seed = seed * 1664525u + 1013904223u;
        float x = static_cast<float>(seed % 1300) - 40;
        seed = seed * 1664525u + 1013904223u;
        float y = static_cast<float>(seed % 740) - 40;
        out.push_back({x, y, static_cast<float>(i * 37 % 360)});
    }
    return out;
}

void frame(benchmark::State& state, bool turned, Sampling sampling) {
    SvgCache cache;
    // Both pictures are fetched before the loop. The coin reference is used after the second get,
    // so it has to stay valid while the cache grows.
    const Surface& coin = cache.get("coin", 64, 64);
    const Surface& panel = cache.get("panel", 128, 96);
    auto sprites = placements(2000, 7);
    auto ui = placements(200, 11);
    Surface screen(1280, 720);
    for (auto _ : state) {
        screen.clear({0.55f, 0.8f, 0.95f, 1});
        for (const Placement& p : sprites) {
            Quad q = Quad::at(p.x, p.y, 64, 64);
            q.rotation = turned ? p.rotation : 0;
            q.sampling = sampling;
            blit(screen, coin, q);
        }
        for (std::size_t i = 0; i < ui.size(); ++i) {
            Quad q = Quad::at(ui[i].x, ui[i].y, 160, 60);
            q.alpha = 0.9f;
            // Odd elements are textured panels, even ones tinted rectangles with no picture.
            if (i % 2) {
                blit(screen, panel, q);
            } else {
                q.tint = {1, 0.6f, 0.2f, 0.8f};
                draw_quad(screen, nullptr, q);
            }
        }
        // Makes the compiler treat the pixels as read, so it cannot drop the drawing.
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
}

void BM_MediaFrameUnturned(benchmark::State& s) {
    frame(s, false, Sampling::nearest);
}
void BM_MediaFrameTurned(benchmark::State& s) {
    frame(s, true, Sampling::nearest);
}
void BM_MediaFrameTurnedBilinear(benchmark::State& s) {
    frame(s, true, Sampling::bilinear);
}
BENCHMARK(BM_MediaFrameUnturned)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MediaFrameTurned)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MediaFrameTurnedBilinear)->Unit(benchmark::kMicrosecond);

void BM_MediaMixSecond(benchmark::State& state) {
    SoundBank bank;
    bank.load_file(SoundBank::default_file());
    std::vector<Voice> voices;
    const char* names[] = {"BgMusic", "Engine", "Grind", "Win", "Pop", "Ding", "Whoosh", "Pop"};
    // Voices point into the bank, which must outlive them. Voices 0 and 8 share a clip but get 1.0
    // and 1.4 here.
    for (int i = 0; i < 16; ++i)
        voices.push_back({&bank.clip(names[i % 8]), 0, 0.3f, 1.0f + 0.05f * i, true, true});
    std::vector<float> out(1024);
    for (auto _ : state) {
        // The division rounds down, so a last part block is left out.
        for (int block = 0; block < kSampleRate / 1024; ++block)
            mix(voices, out, 0.8f);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MediaMixSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
