#pragma once
// What a sprite that cannot be drawn looks like: a magenta and black checkerboard with a
// frame and the sprite's name written across it, so a gap in the art is obvious on screen.

#include <string_view>

#include "engine/media/surface.h"

namespace engine {

Surface make_placeholder(std::string_view name, int width, int height);

}  // namespace engine
