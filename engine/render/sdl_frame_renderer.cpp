/*
 * Draws a render list through an SDL renderer and reads finished frames back. draw() clears the
 * screen, converts each item's box to top-down pixels with to_pixels() and hands it to the sprite,
 * rect or text path in list order. Sprites are rasterised through a callback and texts through
 * SDL_ttf; both become textures cached by content and size, and texts unused for a while are
 * dropped at the end of draw(). OffscreenTarget supplies a renderer that draws into memory, and
 * write_png() saves what a renderer holds.
 */
#include "engine/render/sdl_frame_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/png_file.h"

namespace engine {
namespace {

Uint8 byte(float v) {
    // Clamping comes first, as a colour above 1 would otherwise wrap round in eight bits; 0.5
    // gives 128.
    return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f));
}

// Texture sizes go in steps (powers of two and one and a half times them) of the longer
// side, nearest first, so a sprite that grows or shrinks under a tween is not rasterised
// again every frame, and is never scaled by much more than a fifth.
int size_step(float px) {
    static const int steps[] = {16,  24,  32,  48,  64,   96,   128, 192,
                                256, 384, 512, 768, 1024, 1536, 2048};
    // The floor of 1 keeps the logarithm finite for a sprite of no size.
    float want = std::max(px, 1.0f);
    int best = steps[0];
    // Nearness is measured as a ratio, not a difference: for 85 px, 96 (1.13 times) beats 64 (1.33
    // times). Sizes beyond 2048 stay at 2048 and are stretched when drawn.
    for (int s : steps)
        if (std::fabs(std::log(static_cast<float>(s) / want)) <
            std::fabs(std::log(static_cast<float>(best) / want)))
            best = s;
    return best;
}

// Where a ray from (cx, cy) at angle a (radians) leaves the unit square.
SDL_FPoint exit_point(float cx, float cy, float a) {
    // Takes the shortest distance to a side the ray is heading for; from the centre at 45 degrees
    // t is 0.707 and the exit is (1, 1). The 1e-6 thresholds matter when the start lies on an
    // edge: the cosine of 90 degrees comes out as a tiny negative number, and counting it as
    // leftward motion from cx = 0 would give t = 0 and collapse the ray.
    float dx = std::cos(a), dy = std::sin(a);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - cx) / dx);
    if (dx < -1e-6f) t = std::min(t, -cx / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - cy) / dy);
    if (dy < -1e-6f) t = std::min(t, -cy / dy);
    if (t > 1e8f) t = 0;
    return {cx + dx * t, cy + dy * t};
}

}  // namespace

std::string default_font_path() {
    // Andika is drawn for children learning to read: a single-storey "a" and "g", an "I" with
    // bars and an "l" with a tail, so letters that look alike in most fonts stay apart. DejaVu
    // stays as the fallback on a machine without it.
    const char* candidates[] = {"/usr/share/fonts/truetype/andika/Andika-Bold.ttf",
                                "/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
                                "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    for (const char* c : candidates)
        if (std::filesystem::exists(c)) return c;
    // An empty path tells font() that no candidate exists.
    return "";
}

SdlFrameRenderer::SdlFrameRenderer(SDL_Renderer* renderer, RasterFn raster)
    : r_(renderer), raster_(std::move(raster)) {
    // SDL reads this hint when a texture is created, so it has to be set before the first one; "1"
    // asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // A running SDL_ttf is used as it is. If it cannot start, only texts not yet cached are
    // skipped; sprites and rects still draw.
    ttf_ok_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttf_ok_) SNACK_WARN("texts cannot be drawn: " << TTF_GetError());
}

SdlFrameRenderer::~SdlFrameRenderer() {
    // SDL_DestroyRenderer frees a renderer's textures itself, so this object must be destroyed
    // before the renderer it was given. Entries can be null where a sprite could not be made.
    for (auto& [k, t] : textures_)
        if (t) SDL_DestroyTexture(t);
    for (auto& [k, t] : texts_)
        SDL_DestroyTexture(std::get<0>(t));
    for (auto& [k, f] : fonts_)
        TTF_CloseFont(f);
}

TTF_Font* SdlFrameRenderer::font(int px) {
    auto it = fonts_.find(px);
    if (it != fonts_.end()) return it->second;
    // Looked up once and shared by all sizes and instances.
    static const std::string path = default_font_path();
    TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), px);
    if (!f)
        SNACK_WARN("no font for texts (" << (path.empty() ? "no font file" : TTF_GetError())
                                         << ")");
    // A failure is stored as well, so a missing font warns once per size and not on every text.
    fonts_[px] = f;
    return f;
}

SDL_Texture* SdlFrameRenderer::texture_for(const std::string& sprite, float px_w, float px_h) {
    float longer = std::max(std::fabs(px_w), std::fabs(px_h));
    // The longer side is snapped to a step and the other follows in proportion: 200x50 px gives
    // step 192 and a 192x48 texture. Signs are dropped here because mirroring is done when
    // drawing.
    int step = size_step(longer);
    float aw = std::fabs(px_w), ah = std::fabs(px_h);
    int w = std::max(1, static_cast<int>(std::lround(step * (longer > 0 ? aw / longer : 1))));
    int h = std::max(1, static_cast<int>(std::lround(step * (longer > 0 ? ah / longer : 1))));
    auto key = std::make_tuple(sprite, w, h);
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    std::vector<std::uint8_t> rgba;
    SDL_Texture* tex = nullptr;
    if (raster_ && raster_(sprite, w, h, rgba) &&
        rgba.size() == static_cast<std::size_t>(w) * h * 4) {
        tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (tex) {
            SDL_UpdateTexture(tex, nullptr, rgba.data(), w * 4);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        }
    }
    // A null result is cached too, so a sprite that cannot be rasterised is not tried again on
    // each frame.
    textures_[key] = tex;
    return tex;
}

SDL_Texture* SdlFrameRenderer::text_texture(const std::string& text, int px, Color c, int& w,
                                            int& h) {
    // The colour is part of the key because it is rendered into the texture; white at half alpha
    // packs to 0xFFFFFF80.
    std::uint32_t rgba = (std::uint32_t{byte(c.r)} << 24) | (std::uint32_t{byte(c.g)} << 16) |
                         (std::uint32_t{byte(c.b)} << 8) | byte(c.a);
    auto key = std::make_tuple(text, px, rgba);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        // Marks the text as used in this frame, which keeps the clean-up at the end of draw() from
        // dropping it.
        std::get<3>(it->second) = frame_;
        w = std::get<1>(it->second);
        h = std::get<2>(it->second);
        return std::get<0>(it->second);
    }
    if (!ttf_ok_ || text.empty()) return nullptr;
    // The size is limited to 6 to 400 only for the font; the key keeps the size asked for. The w
    // and h handed back are the real ones of the rendered text.
    TTF_Font* f = font(std::clamp(px, 6, 400));
    if (!f) return nullptr;
    SDL_Surface* s =
        TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{byte(c.r), byte(c.g), byte(c.b), 255});
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    // The glyphs are rendered opaque and the text's alpha is applied here, once, for the life of
    // the cached texture.
    SDL_SetTextureAlphaMod(t, byte(c.a));
    texts_[key] = {t, w, h, frame_};
    return t;
}

SdlFrameRenderer::Px SdlFrameRenderer::to_pixels(const RenderItem& it, const CameraView& cam,
                                                 int screen_h) const {
    float cx, cy, w, h;
    if (it.space == RenderSpace::world) {
        // Pixels per world unit: 720 px over 10 units gives 72, so a point 2 units right of the
        // camera lies 144 px right of the middle of its rect.
        float ppu = cam.world_height > 0 ? cam.ph / cam.world_height : 1;
        cx = cam.px + cam.pw / 2 + (it.center.x - cam.center.x) * ppu;
        cy = cam.py + cam.ph / 2 + (it.center.y - cam.center.y) * ppu;
        w = it.size.x * ppu;
        h = it.size.y * ppu;
    } else {
        cx = it.center.x;
        cy = it.center.y;
        w = it.size.x;
        h = it.size.y;
    }
    float top = static_cast<float>(screen_h) - cy;  // SDL counts from the top
    // The corner is worked out from the absolute size, while w and h keep their signs so that
    // draw_sprite() can read a negative one as a mirror.
    return {cx - std::fabs(w) / 2, top - std::fabs(h) / 2, w, h};
}

void SdlFrameRenderer::draw_radial(SDL_Texture* tex, const RenderItem& it, Px dst) {
    // Centre of the sweep and the range of angles it covers, in unit coordinates with y up.
    int k = ((it.fill_origin % 4) + 4) % 4;
    float cx = 0.5f, cy = 0.5f, lo = 0, sweep = 360;
    if (it.fill == RenderFill::radial360) {
        const float starts[] = {-90, 0, 90, 180};  // bottom, right, top, left
        lo = starts[k];
    } else if (it.fill == RenderFill::radial180) {
        // The sweep starts from the middle of an edge (bottom, left, top, right) and covers the
        // half turn facing into the box; the left edge runs from -90 to 90.
        const float ccx[] = {0.5f, 0, 0.5f, 1}, ccy[] = {0, 0.5f, 1, 0.5f},
                    los[] = {0, -90, 180, 90};
        cx = ccx[k], cy = ccy[k], lo = los[k], sweep = 180;
    } else {
        // The sweep starts from a corner (bottom left, top left, top right, bottom right) and
        // covers the quarter turn inside the box; the top right runs from 180 to 270.
        const float ccx[] = {0, 0, 1, 1}, ccy[] = {0, 1, 1, 0}, los[] = {0, -90, 180, 90};
        cx = ccx[k], cy = ccy[k], lo = los[k], sweep = 90;
    }
    float amount = clamp01(it.fill_amount);
    if (amount <= 0) return;
    // A full circle starts where it ends; a partial one starts at its clockwise-first edge.
    float start = it.fill == RenderFill::radial360 ? lo : (it.clockwise ? lo + sweep : lo);
    float dir = it.clockwise ? -1.0f : 1.0f;
    // 48 segments for a full turn, fewer in proportion: a complete 90 degree fill gets 12. At
    // least two are used however small the amount.
    int segments = std::max(2, static_cast<int>(std::ceil(48 * amount * sweep / 360)));
    // SDL_RenderGeometry ignores the texture's colour and alpha modulation, so the tint travels in
    // the vertices.
    SDL_Color col{byte(it.color.r), byte(it.color.g), byte(it.color.b), byte(it.color.a)};
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    auto vertex = [&](float ux, float uy) {
        // Unit coordinates have y up and texture rows run down, so the unflipped case is the one
        // that inverts uy.
        float tu = it.flip_x ? 1 - ux : ux, tv = it.flip_y ? uy : 1 - uy;
        v.push_back(
            {{dst.x + ux * std::fabs(dst.w), dst.y + (1 - uy) * std::fabs(dst.h)}, col, {tu, tv}});
    };
    // Vertex 0 is the hub of a triangle fan. Rim point i becomes vertex i + 1, so each triangle
    // joins the hub, the previous rim point and the new one, and the first rim point adds none.
    vertex(cx, cy);
    for (int i = 0; i <= segments; ++i) {
        // With radial360, origin 0, clockwise and amount 0.25, the angle runs from -90 to -180 and
        // fills the bottom left quarter.
        float a = (start + dir * sweep * amount * static_cast<float>(i) / segments) * kDeg2Rad;
        SDL_FPoint p = exit_point(cx, cy, a);
        vertex(p.x, p.y);
        if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(r_, tex, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

void SdlFrameRenderer::draw_sprite(const RenderItem& it, Px dst, float rotation) {
    SDL_Texture* tex = texture_for(it.sprite, dst.w, dst.h);
    if (!tex) return;
    // The texture is shared by all items with the same sprite and size, so tint and alpha are set
    // afresh for each item or the last one's would show.
    SDL_SetTextureColorMod(tex, byte(it.color.r), byte(it.color.g), byte(it.color.b));
    SDL_SetTextureAlphaMod(tex, byte(it.color.a));
    // A negative size mirrors the sprite as the flip flag does, and the two together cancel out.
    bool fx = it.flip_x != (dst.w < 0), fy = it.flip_y != (dst.h < 0);
    float w = std::fabs(dst.w), h = std::fabs(dst.h);
    if (it.fill == RenderFill::radial90 || it.fill == RenderFill::radial180 ||
        it.fill == RenderFill::radial360) {
        // draw_radial() works with absolute sizes, so it gets a copy whose flags already include
        // the mirroring from negative sizes.
        RenderItem flipped = it;
        flipped.flip_x = fx;
        flipped.flip_y = fy;
        draw_radial(tex, flipped, {dst.x, dst.y, w, h});
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    SDL_Rect src{0, 0, tw, th};
    SDL_FRect d{dst.x, dst.y, w, h};
    float a = clamp01(it.fill_amount);
    if (it.fill == RenderFill::horizontal && a < 1) {
        // Picture and box are cut by the same share, so the sprite is uncovered rather than
        // squashed. For a 192 texel texture drawn 200 px wide at 0.25, 48 texels fill 50 px; from
        // the right, they start at texel 144 and the box moves by 150.
        int keep = static_cast<int>(std::lround(tw * a));
        float kw = w * a;
        if (it.fill_origin == 1) {  // from the right
            src.x = tw - keep;
            d.x += w - kw;
        }
        src.w = keep;
        d.w = kw;
    } else if (it.fill == RenderFill::vertical && a < 1) {
        int keep = static_cast<int>(std::lround(th * a));
        float kh = h * a;
        if (it.fill_origin == 1) {  // from the top
            src.h = keep;
        } else {  // from the bottom
            // Texture rows run from the top, so a fill rising from the bottom keeps the last rows
            // and moves the box down.
            src.y = th - keep;
            src.h = keep;
            d.y += h - kh;
        }
        d.h = kh;
    }
    // A small fill can round to no texels at all and then draws nothing.
    if (src.w <= 0 || src.h <= 0) return;
    int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
    if (it.fill == RenderFill::none && (it.texture_offset.x != 0 || it.texture_offset.y != 0)) {
        // The angle is negated because SDL turns clockwise and the item's rotation is
        // counter-clockwise.
        draw_scrolled(tex, it, {d.x, d.y, d.w, d.h}, tw, th, -rotation, flip);
        return;
    }
    SDL_RenderCopyExF(r_, tex, &src, &d, -rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
}

namespace {

// One axis of a wrapped texture: the texture's tail from the offset, then its head.
struct Span {
    // The source is in texels, the destination in pixels from the sprite's left or top edge.
    int src, src_len;
    float dst, dst_len;
};
int wrapped_spans(float offset, int tex_len, float dst_len, Span out[2]) {
    // floor() rather than truncation makes negative offsets wrap too: -0.25 becomes 0.75.
    float u = offset - std::floor(offset);
    int cut = static_cast<int>(std::lround(u * tex_len));
    // An offset that rounds to either end of the texture needs no cut, and an empty piece is
    // avoided.
    if (cut <= 0 || cut >= tex_len) {
        out[0] = {0, tex_len, 0, dst_len};
        return 1;
    }
    // Measured from the rounded cut, so both pieces have the same scale. Offset 0.25 on 128 texels
    // over 200 px cuts at 32: texels 32 to 127 cover the first 150 px and 0 to 31 the last 50. The
    // second length is the remainder, which leaves no gap.
    float tail = dst_len * static_cast<float>(tex_len - cut) / static_cast<float>(tex_len);
    out[0] = {cut, tex_len - cut, 0, tail};
    out[1] = {0, cut, tail, dst_len - tail};
    return 2;
}

}  // namespace

void SdlFrameRenderer::draw_scrolled(SDL_Texture* tex, const RenderItem& it, Px d, int tw, int th,
                                     float angle, int flip) {
    // Texture rows run top down, the offset's y runs bottom up.
    Span xs[2], ys[2];
    // Each axis gives one or two spans, so the sprite is drawn in up to four pieces.
    int nx = wrapped_spans(it.texture_offset.x, tw, d.w, xs);
    int ny = wrapped_spans(-it.texture_offset.y, th, d.h, ys);
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            SDL_Rect src{xs[i].src, ys[j].src, xs[i].src_len, ys[j].src_len};
            // A flipped sprite mirrors the pieces' places as well as their pictures.
            float px = (flip & SDL_FLIP_HORIZONTAL) ? d.w - xs[i].dst - xs[i].dst_len : xs[i].dst;
            // A 150 px piece at 0 in a 200 px box moves to 50 when mirrored, and the 50 px piece
            // at 150 moves to 0.
            float py = (flip & SDL_FLIP_VERTICAL) ? d.h - ys[j].dst - ys[j].dst_len : ys[j].dst;
            SDL_FRect piece{d.x + px, d.y + py, xs[i].dst_len, ys[j].dst_len};
            // Every piece turns about the whole sprite's centre.
            SDL_FPoint centre{d.w / 2 - px, d.h / 2 - py};
            SDL_RenderCopyExF(r_, tex, &src, &piece, angle, &centre,
                              static_cast<SDL_RendererFlip>(flip));
        }
    }
}

void SdlFrameRenderer::draw(const RenderList& list, int screen_w, int screen_h) {
    ++frame_;
    const CameraView& cam = list.camera;
    // A clip left on the renderer would cut the background fill below.
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);  // letterbox bars
    SDL_RenderClear(r_);
    // The camera's rect counts from the bottom and SDL's from the top: on a screen 1000 high, py
    // 200 and ph 500 put the top edge at 300.
    SDL_Rect view{static_cast<int>(std::lround(cam.px)),
                  static_cast<int>(std::lround(screen_h - cam.py - cam.ph)),
                  static_cast<int>(std::lround(cam.pw)), static_cast<int>(std::lround(cam.ph))};
    SDL_SetRenderDrawColor(r_, byte(cam.background.r), byte(cam.background.g),
                           byte(cam.background.b), 255);
    SDL_RenderFillRect(r_, &view);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);

    // Matches neither value, so the first item sets the clip. After that it changes only when the
    // list switches between world items, held inside the camera's rect, and screen items, which
    // may cover the bars.
    int clipped = -1;
    for (const RenderItem& it : list.items) {
        int want_clip = it.space == RenderSpace::world ? 1 : 0;
        if (want_clip != clipped) {
            SDL_RenderSetClipRect(r_, want_clip ? &view : nullptr);
            clipped = want_clip;
        }
        Px dst = to_pixels(it, cam, screen_h);
        switch (it.kind) {
            case RenderItem::Kind::sprite:
                draw_sprite(it, dst, it.rotation);
                break;
            case RenderItem::Kind::rect: {
                SDL_SetRenderDrawColor(r_, byte(it.color.r), byte(it.color.g), byte(it.color.b),
                                       byte(it.color.a));
                SDL_FRect d{dst.x, dst.y, std::fabs(dst.w), std::fabs(dst.h)};
                SDL_RenderFillRectF(r_, &d);
                break;
            }
            case RenderItem::Kind::text: {
                float px = it.font_size;
                // World font sizes are in world units: 0.5 at 72 px per unit becomes 36 px.
                if (it.space == RenderSpace::world && cam.world_height > 0)
                    px *= cam.ph / cam.world_height;
                int tw = 0, th = 0;
                SDL_Texture* t =
                    text_texture(it.sprite, static_cast<int>(std::lround(px)), it.color, tw, th);
                if (!t) break;
                // A caption wider than its box is drawn narrower to fit it rather than
                // spilling over the panel (fonts differ in width from machine to machine).
                auto dw = static_cast<float>(tw), dh = static_cast<float>(th);
                float box_w = std::fabs(dst.w);
                // Height shrinks with width to keep the letters' shape: 300x40 in a 200 px box
                // becomes 200 by about 27. A box narrower than one pixel sets no limit, and world
                // texts keep their size.
                if (it.space == RenderSpace::screen && box_w >= 1 && dw > box_w) {
                    dh *= box_w / dw;
                    dw = box_w;
                }
                float cx = dst.x + box_w / 2, cy = dst.y + std::fabs(dst.h) / 2;
                // Alignment places the text within its box horizontally; vertically it is centred
                // on the box.
                float left = it.align == 0   ? dst.x
                             : it.align == 2 ? dst.x + box_w - dw
                                             : cx - dw / 2.0f;
                SDL_FRect d{left, cy - dh / 2.0f, dw, dh};
                SDL_RenderCopyExF(r_, t, nullptr, &d, -it.rotation, nullptr, SDL_FLIP_NONE);
                break;
            }
        }
    }
    // Leaves no clip behind for whatever draws with this renderer next.
    SDL_RenderSetClipRect(r_, nullptr);
    (void)screen_w;
    // Texts not shown for a while are dropped (counters change every frame).
    for (auto it = texts_.begin(); it != texts_.end();) {
        // A text last drawn in frame 10 goes in frame 131. erase() returns the next entry, so only
        // the other branch advances.
        if (frame_ - std::get<3>(it->second) > 120) {
            SDL_DestroyTexture(std::get<0>(it->second));
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

OffscreenTarget::OffscreenTarget(int w, int h) : w_(w), h_(h) {
    // This format makes each pixel a 0xAARRGGBB word, which is what pixel() returns.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        SNACK_ERROR("offscreen surface: " << SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) SNACK_ERROR("offscreen renderer: " << SDL_GetError());
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::uint32_t OffscreenTarget::pixel(int x, int y) const {
    // Coordinates count from the top left; a point outside, or a missing surface, reads as 0.
    if (!surface_ || x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) +
                      static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

bool write_png(SDL_Renderer* renderer, int w, int h, const std::string& path) {
    // w and h must be the renderer's output size, since the read below covers the whole target and
    // the buffer is sized from them. Call this before SDL_RenderPresent, after which the back
    // buffer's content is not guaranteed.
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) != 0) {
        SNACK_WARN("screenshot: cannot read the frame: " << SDL_GetError());
        return false;
    }
    return write_opaque_png(path, px.data(), w, h, w * 4);
}

}  // namespace engine
