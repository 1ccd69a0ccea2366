// Drawing cost: 2,000 sprites and 200 UI elements into a 1280x720 software surface through
// our renderer, against SDL drawing the same textured quads directly.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/render/sdl_frame_renderer.h"

namespace {

using namespace engine;

bool checker(const std::string&, int w, int h, std::vector<std::uint8_t>& rgba) {
    rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            bool on = ((x / 8) + (y / 8)) % 2 == 0;
            p[0] = on ? 250 : 40;
            p[1] = 180;
            p[2] = on ? 60 : 200;
            p[3] = 255;
        }
    return true;
}

RenderList scene_list() {
    RenderList list;
    list.camera.world_height = 10;
    list.camera.pw = 1280;
    list.camera.ph = 720;
    for (int i = 0; i < 2000; ++i) {
        RenderItem s;
        s.sprite = std::to_string(i % 20);
        s.sprite.insert(0, "s");
        s.center = {static_cast<float>((i * 37) % 160) / 10.0f - 8.0f,
                    static_cast<float>((i * 53) % 90) / 10.0f - 4.5f};
        s.size = {0.9f, 0.9f};  // 64 px at 72 px per unit
        s.rotation = static_cast<float>(i % 7 == 0 ? 15 : 0);
        list.items.push_back(s);
    }
    for (int i = 0; i < 200; ++i) {
        RenderItem u;
        u.space = RenderSpace::screen;
        u.sprite = std::to_string(i % 10);
        u.sprite.insert(0, "ui");
        u.center = {static_cast<float>(40 + (i * 61) % 1200),
                    static_cast<float>(40 + (i * 29) % 640)};
        u.size = {96, 48};
        list.items.push_back(u);
    }
    return list;
}

void BM_OurRenderer(benchmark::State& state) {
    OffscreenTarget target(1280, 720);
    SdlFrameRenderer renderer(target.renderer(), checker);
    RenderList list = scene_list();
    renderer.draw(list, 1280, 720);  // textures made once
    for (auto _ : state)
        renderer.draw(list, 1280, 720);
    state.SetLabel("goal: within 20% of direct SDL");
}
BENCHMARK(BM_OurRenderer)->Unit(benchmark::kMicrosecond);

void BM_DirectSdl(benchmark::State& state) {
    OffscreenTarget target(1280, 720);
    SDL_Renderer* r = target.renderer();
    std::vector<std::uint8_t> px;
    checker("", 64, 64, px);
    std::vector<SDL_Texture*> tex;
    for (int i = 0; i < 30; ++i) {
        SDL_Texture* t =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
        SDL_UpdateTexture(t, nullptr, px.data(), 64 * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        tex.push_back(t);
    }
    RenderList list = scene_list();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        int i = 0;
        for (const RenderItem& it : list.items) {
            float ppu = 72;
            SDL_FRect d;
            if (it.space == RenderSpace::world)
                d = {640 + it.center.x * ppu - 32, 360 - it.center.y * ppu - 32, 64.8f, 64.8f};
            else
                d = {it.center.x - 48, 720 - it.center.y - 24, 96, 48};
            SDL_RenderCopyExF(r, tex[static_cast<std::size_t>(i++ % 30)], nullptr, &d, -it.rotation,
                              nullptr, SDL_FLIP_NONE);
        }
    }
    for (auto* t : tex)
        SDL_DestroyTexture(t);
}
BENCHMARK(BM_DirectSdl)->Unit(benchmark::kMicrosecond);

}  // namespace
