/*
 * Rebuilds the render list from the engine's state at each draw, passes it to the frame renderer,
 * and saves the renderer's picture on request.
 */
#include "app/presenter.h"

#include "engine/frame/ad_overlay.h"
#include "engine/frame/scene_render_list.h"
#include "engine/media/sprite_raster.h"
#include "engine/services/desktop_advertising.h"

namespace app {

Presenter::Presenter(SDL_Renderer* renderer, std::filesystem::path raster_cache)
    : renderer_(renderer), frame_(renderer, engine::svg_raster(sprites_)) {
    sprites_.use_disk_cache(std::move(raster_cache));
}

void Presenter::draw(engine::Engine& engine, int w, int h, const engine::DesktopAdvertising* ads) {
    engine::build_render_list(engine, list_, w, h);
    // Added after the scene's own entries; headless callers pass null and get none.
    if (ads) engine::add_ad_placeholders(*ads, list_, w, h);
    frame_.draw(list_, w, h);
}

bool Presenter::screenshot(const std::string& path, int w, int h) {
    return engine::write_png(renderer_, w, h, path);
}

}  // namespace app
