#pragma once
// Hands sprite pictures to a renderer that takes straight-alpha RGBA bytes (R, G, B, A in
// memory order, rows top to bottom), such as a texture uploader.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/media/surface.h"

namespace engine {

class SvgCache;

// Unpremultiplies the surface into rgba (resized to width * height * 4).
void to_straight_rgba(const Surface& s, std::vector<std::uint8_t>& rgba);

// Rasterises through the cache; a missing sprite gives its placeholder (true, so it shows).
// The cache must outlive the returned functions.
std::function<bool(const std::string& sprite, int w, int h, std::vector<std::uint8_t>& rgba)>
svg_raster(SvgCache& cache);
// The sprite's intrinsic size rounded to pixels; false when there is no usable file.
std::function<bool(const std::string& sprite, int& w, int& h)> svg_size(SvgCache& cache);

}  // namespace engine
