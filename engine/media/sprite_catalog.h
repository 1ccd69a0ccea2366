#pragma once
// Gives SVG sprites of the assets folder their size in the sprite model, so bounds, hit tests
// and drawing agree on how big a sprite is (100 pixels of the drawing per world unit).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class SvgCache;

// Every sprite of the folder at once; returns how many were defined.
std::size_t define_sprites_from_folder(SvgCache& cache, float pixels_per_unit = 100);

// Each sprite when first asked for, read from the width and height of its drawing (cheap:
// no rendering), so start-up does not depend on how much art the game has.
void resolve_sprites_on_demand(std::string folder, float pixels_per_unit = 100);

// The declared width and height of an SVG document's root element, if it gives them in
// pixels (or without a unit) and each side fits SvgCache::kMaxSide.
std::optional<Vec2> svg_declared_size(std::string_view svg_text);

}  // namespace engine
