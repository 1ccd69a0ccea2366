/*
 * Converts colours to and from premultiplied pixels and fills rectangles of a surface within its
 * clip. Fills write through raw row pointers without bounds checks, relying on the clip lying
 * inside the surface, which the constructor and set_clip() see to.
 */
#include "engine/media/surface.h"

#include <algorithm>

#include "engine/media/blend_rows.h"

namespace engine {

namespace {
std::uint8_t to_byte(float v) {
    // Adding 0.5 makes the cast round to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(clamp01(v) * 255.0f + 0.5f);
}
}  // namespace

Rgba8 premultiply(Color c) {
    float a = clamp01(c.a);
    return {to_byte(c.r * a), to_byte(c.g * a), to_byte(c.b * a), to_byte(a)};
}

Color unpremultiply(Rgba8 p) {
    if (p.a == 0) return Color::clear();
    float a = p.a / 255.0f;
    auto ch = [&](std::uint8_t v) { return std::min(1.0f, v / 255.0f / a); };
    return {ch(p.r), ch(p.g), ch(p.b), a};
}

IRect IRect::intersect(IRect o) const {
    // In 64 bits so rectangles reaching past the int range cannot overflow.
    auto r = [](int a, int len) { return static_cast<long long>(a) + len; };
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    long long x1 = std::min(r(x, w), r(o.x, o.w)), y1 = std::min(r(y, h), r(o.y, o.h));
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    // The casts fit: x0 is no less than either left edge, so the width cannot exceed the smaller
    // of the two widths.
    return {x0, y0, static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

// Members initialise in declared order, so the pixel count and bounds() see sizes already raised
// to 0 or more.
Surface::Surface(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, 0u),
      clip_(bounds()) {}

Rgba8 Surface::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return unpack(row(y)[x]);
}

void Surface::set(int x, int y, Rgba8 p) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    row(y)[x] = pack(p);
}

void Surface::clear(Color c) {
    std::uint32_t v = pack(premultiply(c));
    for (int y = clip_.y; y < clip_.bottom(); ++y)
        std::fill_n(row(y) + clip_.x, clip_.w, v);
}

void Surface::fill_rect(IRect r, Color c) {
    IRect d = r.intersect(clip_);
    if (d.empty()) return;
    std::uint32_t v = pack(premultiply(c));
    // A colour whose alpha rounds to 0, such as 0.001, draws nothing.
    if (v >> 24 == 0) return;
    bool opaque = v >> 24 == 255;
    for (int y = d.y; y < d.bottom(); ++y) {
        std::uint32_t* p = row(y) + d.x;
        if (opaque) {
            std::fill_n(p, d.w, v);
        } else {
            for (int i = 0; i < d.w; ++i)
                p[i] = blend_over(p[i], v);
        }
    }
}

}  // namespace engine
