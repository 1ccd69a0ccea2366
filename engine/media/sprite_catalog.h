#pragma once
// Gives every SVG sprite of the assets folder its size in the sprite model, so bounds, hit
// tests and drawing agree on how big a sprite is (100 pixels of the drawing per world unit).

#include <cstddef>

namespace engine {

class SvgCache;

// Returns how many sprites were defined.
std::size_t define_sprites_from_folder(SvgCache& cache, float pixels_per_unit = 100);

}  // namespace engine
