#include "engine/media/sprite_catalog.h"

#include <filesystem>

#include "engine/media/svg_cache.h"
#include "engine/render/sprite.h"

namespace engine {

std::size_t define_sprites_from_folder(SvgCache& cache, float pixels_per_unit) {
    std::error_code ec;
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(cache.folder(), ec)) {
        if (entry.path().extension() != ".svg") continue;
        std::string name = entry.path().stem().string();
        SpriteSize s = cache.intrinsic_size(name);
        if (!s.found) continue;
        Sprites::define(name, {s.width, s.height}, pixels_per_unit);
        ++n;
    }
    return n;
}

}  // namespace engine
