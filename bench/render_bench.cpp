// Drawing cost into a 1280x720 software surface, ours against SDL drawing the same pictures at
// the same sizes directly. Each baseline sets its own scale-quality hint (ours sets it too, for
// the whole process, so the order the benchmarks run in changes nothing) and makes its
// textures at the sizes our renderer chose, learned by drawing the list once.
//   - a made-up list: 2,000 sprites and 200 UI elements;
//   - a real scene (the hub), the draw list built from the scene every frame, as the game
//     does; its texts are left out on both sides (the font code is measured apart).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>

#include "bench/ratio.h"
#include "engine/core/engine.h"
#include "engine/frame/scene_render_list.h"
#include "engine/media/sprite_catalog.h"
#include "engine/media/sprite_raster.h"
#include "engine/media/svg_cache.h"
#include "engine/render/sdl_frame_renderer.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/shell/session/fresh_start.h"

namespace {

using namespace engine;

// Times the engine's renderer against bare SDL calls on the same draw list, each into an
// off-screen target. For the SDL side, the engine's renderer first draws the list once on a
// scratch target with its raster function wrapped by Learned, and DirectSdl then turns the
// recorded sizes into textures and finished rectangles. That order matters: an item whose picture
// has no recorded size is left out of the baseline, which would make it look faster than it is.
constexpr int kW = 1280, kH = 720;

// Fills any size asked for with opaque squares of 8 pixels and ignores the name, so picture files
// play no part in the made-up list. Pixel (0,0) is 250,180,60 and pixel (8,0) is 40,180,200.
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

RenderList made_up_list() {
    RenderList list;
    list.camera.world_height = 10;
    list.camera.pw = kW;
    list.camera.ph = kH;
    for (int i = 0; i < 2000; ++i) {
        RenderItem s;
        // Only 20 pictures are shared by all the sprites, but neighbours in the list always have
        // different ones, so the texture changes from item to item.
        s.sprite = "s" + std::to_string(i % 20);
        // Centres run from -8 to 7.9 across and -4.5 to 4.4 up, inside the 17.8 by 10 units that a
        // 1280x720 view shows around the origin.
        s.center = {static_cast<float>((i * 37) % 160) / 10.0f - 8.0f,
                    static_cast<float>((i * 53) % 90) / 10.0f - 4.5f};
        s.size = {0.9f, 0.9f};  // 65 px at 72 px per unit
        // Every seventh sprite is turned, 286 of the 2,000, so both sides also pay for some
        // rotated drawing.
        s.rotation = static_cast<float>(i % 7 == 0 ? 15 : 0);
        list.items.push_back(s);
    }
    for (int i = 0; i < 200; ++i) {
        RenderItem u;
        u.space = RenderSpace::screen;
        u.sprite = "ui" + std::to_string(i % 10);
        // Screen items are placed in pixels. The leftmost centre is 40 and half the width is 48,
        // so a few hang over the edge by 8 pixels.
        u.center = {static_cast<float>(40 + (i * 61) % 1200),
                    static_cast<float>(40 + (i * 29) % 640)};
        u.size = {96, 48};
        list.items.push_back(u);
    }
    return list;
}

void drop_texts(RenderList& list) {
    std::erase_if(list.items,
                  [](const RenderItem& it) { return it.kind == RenderItem::Kind::text; });
}

// A raster function that also notes every picture size asked for.
struct Learned {
    // Sizes are kept per sprite name in the order they were asked for. The wrapped function holds
    // a pointer to this object, so Learned must outlive the renderer that was given it.
    std::map<std::string, std::vector<std::pair<int, int>>> sizes;
    RasterFn wrap(RasterFn inner) {
        return [this, inner](const std::string& s, int w, int h, std::vector<std::uint8_t>& px) {
            sizes[s].push_back({w, h});
            return inner(s, w, h, px);
        };
    }
};

// SDL alone: one texture per picture our renderer made, each item drawn at the rectangle our
// renderer gives it (with its tint, turn and flips); the rectangles worked out beforehand.
class DirectSdl {
  public:
    DirectSdl(SDL_Renderer* r, const RenderList& list, const Learned& learned, RasterFn raster)
        : r_(r), background_(list.camera.background) {
        // SDL reads this hint when a texture is created, so it has to be set before the first one
        // below; "1" asks for linear filtering.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        std::map<std::tuple<std::string, int, int>, SDL_Texture*> made;
        std::vector<std::uint8_t> px;
        const CameraView& cam = list.camera;
        // Pixels per world unit: 720 / 10 gives 72. A height of zero or less falls back to 1 and
        // avoids the division.
        float ppu = cam.world_height > 0 ? cam.ph / cam.world_height : 1;
        for (const RenderItem& it : list.items) {
            Quad q;
            q.rect = it.kind == RenderItem::Kind::rect;
            float cx = it.center.x, cy = it.center.y, w = it.size.x, h = it.size.y;
            if (it.space == RenderSpace::world) {
                // Goes from world units to pixels around the middle of the camera's viewport. With
                // the camera at the origin and the viewport at 0, x = -8 becomes 640 - 576 = 64.
                // Screen items skip this because they are in pixels already.
                cx = cam.px + cam.pw / 2 + (it.center.x - cam.center.x) * ppu;
                cy = cam.py + cam.ph / 2 + (it.center.y - cam.center.y) * ppu;
                w *= ppu;
                h *= ppu;
            }
            // The list measures height up from the bottom and SDL down from the top, so y is
            // turned over, and the centre becomes a top left corner. A sprite centred 36 pixels up
            // and 64.8 high starts at 720 - 36 - 32.4 = 651.6.
            q.d = {cx - std::fabs(w) / 2, kH - cy - std::fabs(h) / 2, std::fabs(w), std::fabs(h)};
            // With y pointing up a positive turn is anticlockwise, while SDL turns clockwise,
            // hence the sign.
            q.angle = -it.rotation;
            q.flip = (it.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (it.flip_y ? SDL_FLIP_VERTICAL : 0);
            q.c = {static_cast<Uint8>(it.color.r * 255), static_cast<Uint8>(it.color.g * 255),
                   static_cast<Uint8>(it.color.b * 255), static_cast<Uint8>(it.color.a * 255)};
            if (!q.rect) {
                auto found = learned.sizes.find(it.sprite);
                if (found == learned.sizes.end()) continue;
                // The size our renderer used for a rectangle like this one.
                std::pair<int, int> best = found->second.front();
                // Compares widths by ratio, not by difference, so half and double count as equally
                // far. For a width of 64.8, a choice of 32 or 128 gives 128 (logs 0.71 and 0.68),
                // although 32 is nearer in pixels. On a tie the earlier size stays.
                for (auto s : found->second)
                    if (std::fabs(std::log(s.first / q.d.w)) <
                        std::fabs(std::log(best.first / q.d.w)))
                        best = s;
                auto key = std::make_tuple(it.sprite, best.first, best.second);
                // A reference to the map's own slot, so items with the same picture and size share
                // one texture. If the raster function fails, the slot stays null and draw passes
                // over the item.
                SDL_Texture*& t = made[key];
                if (!t && raster(it.sprite, best.first, best.second, px)) {
                    t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          best.first, best.second);
                    SDL_UpdateTexture(t, nullptr, px.data(), best.first * 4);
                    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                    textures_.push_back(t);
                }
                q.t = t;
            }
            quads_.push_back(q);
        }
    }
    // The textures belong to the renderer passed in, so this object must go before that renderer
    // does; the benchmarks declare the target first for that reason.
    ~DirectSdl() {
        for (SDL_Texture* t : textures_)
            SDL_DestroyTexture(t);
    }
    void draw() {
        SDL_SetRenderDrawColor(r_, static_cast<Uint8>(background_.r * 255),
                               static_cast<Uint8>(background_.g * 255),
                               static_cast<Uint8>(background_.b * 255), 255);
        SDL_RenderClear(r_);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        // Follows the order of the list, so later items cover earlier ones.
        for (const Quad& q : quads_) {
            if (q.rect) {
                SDL_SetRenderDrawColor(r_, q.c.r, q.c.g, q.c.b, q.c.a);
                SDL_RenderFillRectF(r_, &q.d);
            } else if (q.t) {
                // SDL keeps tint and alpha in the texture, and several quads can share one, so
                // both are set again before each copy.
                SDL_SetTextureColorMod(q.t, q.c.r, q.c.g, q.c.b);
                SDL_SetTextureAlphaMod(q.t, q.c.a);
                // The null source takes the whole picture, and the null centre turns it about the
                // middle of its rectangle.
                SDL_RenderCopyExF(r_, q.t, nullptr, &q.d, q.angle, nullptr,
                                  static_cast<SDL_RendererFlip>(q.flip));
            }
        }
    }

  private:
    struct Quad {
        SDL_Texture* t = nullptr;
        bool rect = false;
        SDL_FRect d{};
        double angle = 0;
        int flip = 0;
        SDL_Color c{};
    };
    SDL_Renderer* r_;
    Color background_;
    std::vector<SDL_Texture*> textures_;
    std::vector<Quad> quads_;
};

void BM_OurRenderer(benchmark::State& state) {
    OffscreenTarget target(kW, kH);
    SdlFrameRenderer renderer(target.renderer(), checker);
    RenderList list = made_up_list();
    renderer.draw(list, kW, kH);  // textures made once
    for (auto _ : state)
        renderer.draw(list, kW, kH);
    state.SetLabel("goal: within 20% of direct SDL");
}
BENCHMARK(BM_OurRenderer)->Unit(benchmark::kMicrosecond);

void BM_DirectSdl(benchmark::State& state) {
    OffscreenTarget target(kW, kH);
    RenderList list = made_up_list();
    Learned learned;
    {
        // The scratch target and renderer end with this block, before anything is timed; only the
        // recorded sizes remain.
        OffscreenTarget scratch(kW, kH);
        SdlFrameRenderer ours(scratch.renderer(), learned.wrap(checker));
        ours.draw(list, kW, kH);
    }
    DirectSdl direct(target.renderer(), list, learned, checker);
    for (auto _ : state)
        direct.draw();
}
BENCHMARK(BM_DirectSdl)->Unit(benchmark::kMicrosecond);
SNACK_RATIO("renderer / direct SDL, 2,200 sprites", "BM_OurRenderer", "BM_DirectSdl", 1.20);

// The hub a second after it starts, with the game's own pictures.
constexpr const char* kRealScene = "0_0_Main_Scene";

// The order in the constructor counts: sprite lookup and the game's statics are set up before the
// scene starts, since its objects may use both from the first frame.
struct RealScene {
    Engine e;
    SvgCache sprites;
    RealScene() {
        resolve_sprites_on_demand(sprites.folder());
        game::start_statics_fresh();
        e.register_scene(kRealScene, game::SceneRegistry::all().at(kRealScene));
        e.start(kRealScene);
        for (int i = 0; i < 60; ++i)
            e.frame(1.0 / 60);
    }
};

void BM_RealSceneFrame_Ours(benchmark::State& state) {
    auto scene = std::make_unique<RealScene>();
    OffscreenTarget target(kW, kH);
    SdlFrameRenderer renderer(target.renderer(), svg_raster(scene->sprites));
    RenderList list;
    build_render_list(scene->e, list, kW, kH);
    drop_texts(list);
    renderer.draw(list, kW, kH);  // pictures made once
    // The engine does not advance inside the loop, so each pass rebuilds the list from the same
    // scene state and this count, taken once, can stand for them all.
    std::size_t items = list.items.size();
    for (auto _ : state) {
        build_render_list(scene->e, list, kW, kH);
        drop_texts(list);
        renderer.draw(list, kW, kH);
    }
    state.counters["items"] = static_cast<double>(items);
    state.SetLabel("draw list built from the scene every frame");
}
BENCHMARK(BM_RealSceneFrame_Ours)->Unit(benchmark::kMicrosecond);

void BM_RealSceneFrame_DirectSdl(benchmark::State& state) {
    auto scene = std::make_unique<RealScene>();
    RenderList list;
    // Built once, outside the timing, while the other benchmark builds its list in every pass. The
    // ratio therefore charges the engine for building the list as well as for drawing it.
    build_render_list(scene->e, list, kW, kH);
    drop_texts(list);
    Learned learned;
    RasterFn raster = svg_raster(scene->sprites);
    {
        OffscreenTarget scratch(kW, kH);
        SdlFrameRenderer ours(scratch.renderer(), learned.wrap(raster));
        ours.draw(list, kW, kH);
    }
    OffscreenTarget target(kW, kH);
    DirectSdl direct(target.renderer(), list, learned, raster);
    for (auto _ : state)
        direct.draw();
    state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_RealSceneFrame_DirectSdl)->Unit(benchmark::kMicrosecond);
// A ratio of up to 1.20 meets the goal: 600 us against 500 us would just pass.
SNACK_RATIO("renderer with its draw list / direct SDL, the hub", "BM_RealSceneFrame_Ours",
            "BM_RealSceneFrame_DirectSdl", 1.20);

}  // namespace
