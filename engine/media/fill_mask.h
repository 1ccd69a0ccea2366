#pragma once
// Partial fill of an image: only part of its rectangle is drawn, as progress bars, timers and
// radial "cooldown" dials show. Coordinates are the image rectangle's own, normalised 0..1
// with y up (0 at the bottom edge): the mask turns with the image's rectangle, and flipping
// the picture inside that rectangle leaves it where it is.

namespace engine {

// Origins by method:
//   horizontal: 0 left, 1 right            vertical: 0 bottom, 1 top
//   radial90:   0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the pivot corner)
//   radial180:  0 bottom, 1 left, 2 top, 3 right (the pivot edge's middle)
//   radial360:  0 bottom, 1 right, 2 top, 3 left (where the sweep starts, about the centre)
struct FillMask {
    // In the order UI fill settings usually list them, so a model's own enum converts by value.
    enum class Method { none, horizontal, vertical, radial90, radial180, radial360 };
    Method method = Method::none;
    float amount = 1;  // 0 draws nothing, 1 (or more) draws everything
    int origin = 0;
    bool clockwise = true;

    bool active() const { return method != FillMask::Method::none && amount < 1; }
    // Whether the point (u, v) of the image is drawn.
    bool contains(float u, float v) const;
};

}  // namespace engine
