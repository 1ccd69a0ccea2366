#pragma once
// Drawing a textured (or solid) rectangle into a surface: placed by a destination rectangle,
// turned about a pivot, scaled, flipped, tinted, faded, partly filled, and clipped to the
// surface's clip rectangle. An unturned, unmasked quad takes a fast row-copy path.

#include "engine/core/math.h"
#include "engine/media/fill_mask.h"
#include "engine/media/surface.h"

namespace engine {

enum class Sampling { nearest, bilinear };

struct Quad {
    // Destination rectangle in surface pixels (top-left corner, y down) before turning/scaling.
    float x = 0, y = 0, w = 0, h = 0;
    // Degrees, counter-clockwise as seen on screen, about the pivot.
    float rotation = 0;
    // Centre of turning and scaling as a fraction of the rectangle; (0, 0) is its top-left.
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale{1, 1};
    bool flip_x = false, flip_y = false;
    // Straight-alpha colour multiplied into the texture; with no texture, the fill colour.
    Color tint = Color::white();
    float alpha = 1;
    Sampling sampling = Sampling::nearest;
    FillMask fill{};
    // Part of the texture to draw (an empty rectangle means all of it).
    IRect source{};

    static Quad at(float x_, float y_, float w_, float h_) {
        Quad q;
        q.x = x_, q.y = y_, q.w = w_, q.h = h_;
        return q;
    }
    // Centred on (cx, cy), turning about its middle.
    static Quad centred(float cx, float cy, float w_, float h_) {
        return at(cx - w_ / 2, cy - h_ / 2, w_, h_);
    }
};

// Draws `texture` (or, when it is null, a solid rectangle of the tint) source-over.
void draw_quad(Surface& dst, const Surface* texture, const Quad& q);
inline void blit(Surface& dst, const Surface& texture, const Quad& q) {
    draw_quad(dst, &texture, q);
}

}  // namespace engine
