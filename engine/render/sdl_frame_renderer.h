#pragma once
// Draws a RenderList with an SDL renderer: the window's, or a software renderer on an
// offscreen surface for headless runs and screenshots. Sprite pictures come from a raster
// function (the SVG cache) and are kept as textures per size step.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/render_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Rasterises a sprite at w x h into straight-alpha RGBA bytes; false when it cannot.
using RasterFn =
    std::function<bool(const std::string& sprite, int w, int h, std::vector<std::uint8_t>& rgba)>;
// The natural size of a sprite in pixels, for choosing raster sizes; false if unknown.
using SizeFn = std::function<bool(const std::string& sprite, int& w, int& h)>;

class SdlFrameRenderer {
  public:
    SdlFrameRenderer(SDL_Renderer* renderer, RasterFn raster);
    ~SdlFrameRenderer();
    SdlFrameRenderer(const SdlFrameRenderer&) = delete;
    SdlFrameRenderer& operator=(const SdlFrameRenderer&) = delete;

    void draw(const RenderList& list, int screen_w, int screen_h);
    std::size_t texture_count() const { return textures_.size(); }

  private:
    struct Px {
        float x, y, w, h;  // top-left origin pixels
    };
    SDL_Texture* texture_for(const std::string& sprite, float px_w, float px_h);
    SDL_Texture* text_texture(const std::string& text, int px, Color c, int& w, int& h);
    void draw_sprite(const RenderItem& it, Px dst, float rotation);
    void draw_radial(SDL_Texture* tex, const RenderItem& it, Px dst);
    // A sprite whose texture is scrolled inside its box, drawn as up to four wrapped pieces.
    void draw_scrolled(SDL_Texture* tex, const RenderItem& it, Px d, int tw, int th, float angle,
                       int flip);
    Px to_pixels(const RenderItem& it, const CameraView& cam, int screen_h) const;
    TTF_Font* font(int px);

    SDL_Renderer* r_;
    RasterFn raster_;
    std::map<std::tuple<std::string, int, int>, SDL_Texture*> textures_;
    std::map<std::tuple<std::string, int, std::uint32_t>,
             std::tuple<SDL_Texture*, int, int, std::int64_t>>
        texts_;
    std::map<int, TTF_Font*> fonts_;
    std::int64_t frame_ = 0;
    bool ttf_ok_ = false;
};

// A software renderer on an offscreen surface: the headless "screen".
class OffscreenTarget {
  public:
    OffscreenTarget(int w, int h);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return w_; }
    int height() const { return h_; }
    // The pixel at (x, y) from the top left, as 0xAARRGGBB.
    std::uint32_t pixel(int x, int y) const;
    SDL_Surface* surface() const { return surface_; }

  private:
    int w_, h_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Writes what the renderer shows to a PNG file; false (with a warning line) on failure.
bool write_png(SDL_Renderer* renderer, int w, int h, const std::string& path);

// The font file used for texts (a Debian font), or empty when none is found.
std::string default_font_path();

}  // namespace engine
