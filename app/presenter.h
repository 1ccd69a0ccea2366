#pragma once
// Draws the running game with an SDL renderer (the window's or an offscreen one): the scene,
// then the advert placeholders; writes screenshots of what it drew.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/media/svg_cache.h"
#include "engine/render/render_list.h"
#include "engine/render/sdl_frame_renderer.h"

struct SDL_Renderer;

namespace engine {
class Engine;
class DesktopAdvertising;
}  // namespace engine

namespace app {

class Presenter {
  public:
    // Pictures drawn from the drawings are kept in `raster_cache` (empty: only in memory).
    Presenter(SDL_Renderer* renderer, std::filesystem::path raster_cache);
    void draw(engine::Engine& engine, int w, int h, const engine::DesktopAdvertising* ads);
    bool screenshot(const std::string& path, int w, int h);
    engine::SvgCache& sprites() { return sprites_; }

  private:
    SDL_Renderer* renderer_;
    engine::SvgCache sprites_;
    engine::SdlFrameRenderer frame_;
    engine::RenderList list_;
};

}  // namespace app
