/*
 * Turns cached SVG surfaces into straight-alpha bytes and wraps SvgCache in two callbacks, one for
 * pixels and one for sizes, that hold the cache by reference.
 */
#include "engine/media/sprite_raster.h"

#include <algorithm>
#include <cmath>

#include "engine/media/svg_cache.h"

namespace engine {

void to_straight_rgba(const Surface& s, std::vector<std::uint8_t>& rgba) {
    rgba.resize(static_cast<std::size_t>(s.width()) * s.height() * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < s.height(); ++y) {
        const std::uint32_t* row = s.row(y);
        for (int x = 0; x < s.width(); ++x, out += 4) {
            Rgba8 p = unpack(row[x]);
            if (p.a == 255 || p.a == 0) {
                out[0] = p.r, out[1] = p.g, out[2] = p.b, out[3] = p.a;
                continue;
            }
            // Adding half of alpha rounds the division to nearest: a channel of 64 under alpha 128
            // gives (16320 + 64) / 128 = 128. The min holds a channel larger than its alpha to 255
            // instead of letting the cast wrap.
            auto un = [&](std::uint8_t c) {
                return static_cast<std::uint8_t>(std::min(255, (c * 255 + p.a / 2) / p.a));
            };
            out[0] = un(p.r), out[1] = un(p.g), out[2] = un(p.b), out[3] = p.a;
        }
    }
}

std::function<bool(const std::string&, int, int, std::vector<std::uint8_t>&)> svg_raster(
    SvgCache& cache) {
    return [&cache](const std::string& sprite, int w, int h, std::vector<std::uint8_t>& rgba) {
        const Surface& s = cache.get(sprite, w, h);
        to_straight_rgba(s, rgba);
        return !s.empty();
    };
}

std::function<bool(const std::string&, int&, int&)> svg_size(SvgCache& cache) {
    return [&cache](const std::string& sprite, int& w, int& h) {
        SpriteSize s = cache.intrinsic_size(sprite);
        // Both outputs are set even when the result is false; they then hold the placeholder's 100
        // x 100.
        w = static_cast<int>(std::lround(s.width));
        h = static_cast<int>(std::lround(s.height));
        return s.found;
    };
}

}  // namespace engine
