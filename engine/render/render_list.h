#pragma once
// What a frame shows, flattened: world sprites through the camera and screen-space UI,
// each already in drawing order. The scene model fills it; a backend draws it.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class RenderSpace { world, screen };

// How much of a sprite shows (images with a fill amount).
enum class RenderFill { none, horizontal, vertical, radial90, radial180, radial360 };

struct RenderItem {
    enum class Kind { sprite, rect, text } kind = Kind::sprite;
    RenderSpace space = RenderSpace::world;
    std::string sprite;  // sprite name (sprite) or the text (text)
    Vec2 center;         // world units, or screen pixels with the origin at the bottom left
    Vec2 size;           // full size, same units
    float rotation = 0;  // degrees, counter-clockwise
    Color color = Color::white();
    bool flip_x = false, flip_y = false;
    // Scrolls the picture inside its box, wrapping round, in fractions of the texture (a
    // positive x moves the picture left, a positive y moves it down). Unfilled sprites only.
    Vec2 texture_offset{};
    RenderFill fill = RenderFill::none;
    float fill_amount = 1;
    int fill_origin =
        0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: start edge
    bool clockwise = true;  // radial fills
    float font_size = 24;   // text: pixel height in screen space, world units in world space
    int align = 1;          // text: 0 left, 1 centre, 2 right
};

struct CameraView {
    Vec2 center;
    float world_height = 10;
    Color background{0.55f, 0.8f, 0.95f, 1};
    // Pixel rectangle of the screen the camera fills (origin bottom left).
    float px = 0, py = 0, pw = 1280, ph = 720;
};

struct RenderList {
    CameraView camera;
    std::vector<RenderItem> items;
    void clear() { items.clear(); }
};

}  // namespace engine
