#pragma once
// A software image: 32-bit pixels, 8 bits per channel, premultiplied alpha.
//
// Each pixel is one uint32 laid out as 0xAARRGGBB in native byte order, the layout cairo
// calls ARGB32 and SDL calls SDL_PIXELFORMAT_ARGB8888. Sharing cairo's layout means librsvg
// renders straight into a surface and PNGs are written without a conversion pass; the window
// backend uploads the pixels as they stand (with a premultiplied blend mode).
// Premultiplied alpha keeps blending to one multiply-add per channel and makes filtered
// sampling correct at transparent edges.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// One pixel unpacked; colour channels are premultiplied by a.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

constexpr std::uint32_t pack(Rgba8 p) {
    return (std::uint32_t{p.a} << 24) | (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) |
           std::uint32_t{p.b};
}
constexpr Rgba8 unpack(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 24)};
}
// A straight-alpha colour (0..1 floats, clamped) as a premultiplied pixel.
Rgba8 premultiply(Color c);
// Back to straight alpha (fully transparent gives transparent black).
Color unpremultiply(Rgba8 p);

// An integer pixel rectangle; x, y is the top-left corner, y grows downwards.
struct IRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const IRect&) const = default;
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr int right() const { return x + w; }
    constexpr int bottom() const { return y + h; }
    IRect intersect(IRect o) const;
};

class Surface {
  public:
    Surface() = default;
    // Sizes below zero count as zero; the pixels start transparent.
    Surface(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // Bytes from one row to the next (always width * 4).
    int stride() const { return width_ * 4; }
    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }
    std::uint32_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }

    // Reading outside the surface gives transparent; writing outside is ignored.
    Rgba8 at(int x, int y) const;
    void set(int x, int y, Rgba8 p);

    // Every draw call keeps to the clip rectangle (the whole surface unless set).
    void set_clip(IRect r) { clip_ = r.intersect(bounds()); }
    void reset_clip() { clip_ = bounds(); }
    IRect clip() const { return clip_; }
    IRect bounds() const { return {0, 0, width_, height_}; }

    // Replaces every pixel inside the clip (no blending).
    void clear(Color c = Color::clear());
    // Blends a colour over a rectangle (source-over), clipped.
    void fill_rect(IRect r, Color c);

  private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
    IRect clip_{};
};

// Pixel coordinates from float positions, safe for any input: far-off values are held to a
// range no surface reaches and NaN counts as 0, so the cast can never overflow.
inline int to_pixel(double v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(v, -1.0e8, 1.0e8));
}

// Source-over of a premultiplied pixel onto another: dst = src + dst * (1 - src.a).
inline std::uint32_t blend_over(std::uint32_t dst, std::uint32_t src) {
    std::uint32_t inv = 255u - (src >> 24);
    if (inv == 0) return src;
    // Two channels per multiply; (x + 128 + (x >> 8)) >> 8 divides by 255 with rounding.
    std::uint32_t rb = (dst & 0x00FF00FFu) * inv + 0x00800080u;
    std::uint32_t ag = ((dst >> 8) & 0x00FF00FFu) * inv + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return src + (rb | ag);
}

// Multiplies all four channels of a pixel by factors in 0..256 (256 keeps the channel).
inline std::uint32_t modulate(std::uint32_t p, std::uint32_t fa, std::uint32_t fr, std::uint32_t fg,
                              std::uint32_t fb) {
    std::uint32_t a = ((p >> 24) * fa) >> 8, r = (((p >> 16) & 0xFF) * fr) >> 8;
    std::uint32_t g = (((p >> 8) & 0xFF) * fg) >> 8, b = ((p & 0xFF) * fb) >> 8;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace engine
