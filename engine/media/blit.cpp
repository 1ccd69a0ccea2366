/*
 * Draws a textured or solid rectangle onto a surface with tint, flips, scale, rotation and an
 * optional fill mask, blending premultiplied pixels source-over. draw_quad turns away degenerate
 * input and then picks one of two routes. An unturned, unmasked quad with positive scale that
 * needs no filtering goes to draw_axis_aligned, which handles whole rows through a column table.
 * The rest is mapped backwards, from each destination pixel to the texture, in 16.16 fixed point,
 * so moving along a row takes one addition per coordinate. Both routes stay inside the
 * destination's clip rectangle.
 */
#include "engine/media/blit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/media/blend_rows.h"

namespace engine {

namespace {

// Tint and alpha as 0..256 multipliers of a premultiplied pixel.
struct Modulation {
    std::uint32_t a = 256, r = 256, g = 256, b = 256;
    bool identity() const { return a == 256 && r == 256 && g == 256 && b == 256; }
    std::uint32_t apply(std::uint32_t p) const { return identity() ? p : modulate(p, a, r, g, b); }
};

// Pixels are premultiplied, so the colour factors must carry the alpha too: a red tint of 1 at
// alpha 0.5 gives a = 128 and r = 128. Scaling alpha alone would leave the colours too bright for
// their coverage.
Modulation modulation_for(const Quad& q) {
    auto f = [](float v) { return static_cast<std::uint32_t>(clamp01(v) * 256.0f + 0.5f); };
    float a = clamp01(q.tint.a) * clamp01(q.alpha);
    return {f(a), f(q.tint.r * a), f(q.tint.g * a), f(q.tint.b * a)};
}

std::uint32_t solid_pixel(const Quad& q) {
    Color c = q.tint;
    c.a = clamp01(c.a) * clamp01(q.alpha);
    return pack(premultiply(c));
}

// Blends two premultiplied pixels, f in 0..256 towards b, two channels per multiply.
inline std::uint32_t lerp_px(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    std::uint32_t g = 256 - f;
    // Each mask leaves two 8-bit channels in 16-bit lanes. The weights add up to 256, so a lane
    // peaks at 255 * 256 = 65280 and can't carry into its neighbour. The second pair needs no
    // shift back, because its products already end in the upper byte of each lane.
    std::uint32_t rb = ((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f) >> 8;
    std::uint32_t ag = ((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f;
    return (rb & 0x00FF00FFu) | (ag & 0xFF00FF00u);
}

struct Texels {
    const Surface* tex = nullptr;
    IRect src{};

    // Texel (x, y) of the source part, x and y clamped to its edges.
    std::uint32_t at(std::int64_t x, std::int64_t y) const {
        x = std::clamp<std::int64_t>(x, 0, src.w - 1);
        y = std::clamp<std::int64_t>(y, 0, src.h - 1);
        return tex->row(src.y + static_cast<int>(y))[src.x + x];
    }
    // Filtered read at 16.16 texel coordinates (texel centres at +0.5).
    std::uint32_t bilinear(std::int64_t u, std::int64_t v) const {
        // Taking off half a texel puts whole numbers on texel centres: u = 98304 (1.5 texels)
        // becomes 65536, so x0 is 1 with fraction 0, which is texel 1 unmixed. Left of the first
        // centre x0 is -1, and at() clamps it.
        u -= 32768, v -= 32768;
        std::int64_t x0 = u >> 16, y0 = v >> 16;
        auto fx = static_cast<std::uint32_t>(((u & 0xFFFF) + 128) >> 8);
        auto fy = static_cast<std::uint32_t>(((v & 0xFFFF) + 128) >> 8);
        std::uint32_t top = lerp_px(at(x0, y0), at(x0 + 1, y0), fx);
        std::uint32_t bottom = lerp_px(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
        return lerp_px(top, bottom, fy);
    }
};

// First and last pixel columns whose centres give 0 <= a + b * (x + 0.5) <= 1.
bool span_of(float a, float b, float& lo, float& hi) {
    if (std::fabs(b) < 1e-9f) {
        if (a < 0 || a > 1) return false;
        return true;
    }
    // Narrows the caller's range instead of replacing it, so a call for s followed by one for t
    // leaves the overlap. With a = -0.5 and b = 0.1 the limits are 4.5 and 14.5; a negative b
    // gives them in reverse, hence the swap.
    float x0 = (0 - a) / b - 0.5f, x1 = (1 - a) / b - 0.5f;
    if (x0 > x1) std::swap(x0, x1);
    lo = std::max(lo, x0);
    hi = std::min(hi, x1);
    return lo <= hi;
}

// Blends one row of texels picked by a column table. Kept out of line so the row loop gets
// the registers to itself.
template <bool Modulated>
[[gnu::noinline]] void blend_row(std::uint32_t* __restrict d, const std::uint32_t* __restrict srow,
                                 const int* __restrict cols, int n, Modulation m) {
    for (int i = 0; i < n; ++i) {
        std::uint32_t p = srow[cols[i]];
        if constexpr (Modulated) p = modulate(p, m.a, m.r, m.g, m.b);
        d[i] = blend_over(d[i], p);
    }
}

// A turned row read with nearest sampling; pixels whose texel falls outside are skipped.
[[gnu::noinline]] void sample_row(std::uint32_t* __restrict d, int n, const Texels& t,
                                  std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv,
                                  Modulation m) {
    const auto w16 = static_cast<std::uint64_t>(t.src.w) << 16;
    const auto h16 = static_cast<std::uint64_t>(t.src.h) << 16;
    // The base is the first texel of the source part, but the stride is the full texture's width,
    // so this relies on rows lying back to back.
    const std::uint32_t* base = t.tex->row(t.src.y) + t.src.x;
    const auto stride = static_cast<std::int64_t>(t.tex->width());
    const bool plain = m.identity();
    for (int i = 0; i < n; ++i, u += du, v += dv) {
        if (static_cast<std::uint64_t>(u) >= w16 || static_cast<std::uint64_t>(v) >= h16) continue;
        std::uint32_t p = base[(v >> 16) * stride + (u >> 16)];
        if (p == 0) continue;
        if (!plain) p = modulate(p, m.a, m.r, m.g, m.b);
        d[i] = blend_over(d[i], p);
    }
}

// The same with bilinear filtering; texels away from the edges are read without clamping.
[[gnu::noinline]] void filter_row(std::uint32_t* __restrict d, int n, const Texels& t,
                                  std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv,
                                  Modulation m) {
    const auto w16 = static_cast<std::uint64_t>(t.src.w) << 16;
    const auto h16 = static_cast<std::uint64_t>(t.src.h) << 16;
    const std::uint32_t* base = t.tex->row(t.src.y) + t.src.x;
    const auto stride = static_cast<std::int64_t>(t.tex->width());
    const bool plain = m.identity();
    for (int i = 0; i < n; ++i, u += du, v += dv) {
        if (static_cast<std::uint64_t>(u) >= w16 || static_cast<std::uint64_t>(v) >= h16) continue;
        std::int64_t fu = u - 32768, fv = v - 32768;
        std::int64_t x0 = fu >> 16, y0 = fv >> 16;
        std::uint32_t p;
        // Direct reads need all four neighbours inside the source part: for a part 4 texels wide,
        // x0 may be 0 to 2. Otherwise Texels::bilinear clamps them.
        if (x0 >= 0 && y0 >= 0 && x0 + 1 < t.src.w && y0 + 1 < t.src.h) {
            auto fx = static_cast<std::uint32_t>(((fu & 0xFFFF) + 128) >> 8);
            auto fy = static_cast<std::uint32_t>(((fv & 0xFFFF) + 128) >> 8);
            const std::uint32_t* r0 = base + y0 * stride + x0;
            const std::uint32_t* r1 = r0 + stride;
            if ((r0[0] | r0[1] | r1[0] | r1[1]) == 0) continue;
            p = lerp_px(lerp_px(r0[0], r0[1], fx), lerp_px(r1[0], r1[1], fx), fy);
        } else {
            p = t.bilinear(u, v);
        }
        if (p == 0) continue;
        if (!plain) p = modulate(p, m.a, m.r, m.g, m.b);
        d[i] = blend_over(d[i], p);
    }
}

// Unturned and unmasked: each destination row reads one texture row through a column table.
void draw_axis_aligned(Surface& dst, const Texels* t, const Quad& q, float left, float top,
                       float width, float height) {
    IRect clip = dst.clip();
    // A pixel is covered when its centre lies in [left, left + width): left = 2.5 starts at pixel
    // 2, left = 2.6 at pixel 3. The exclusive end follows the same rule, so quads that share an
    // edge neither overlap nor leave a gap.
    int x0 = std::max(clip.x, to_pixel(std::ceil(left - 0.5f)));
    int x1 = std::min(clip.right(), to_pixel(std::ceil(left + width - 0.5f)));
    int y0 = std::max(clip.y, to_pixel(std::ceil(top - 0.5f)));
    int y1 = std::min(clip.bottom(), to_pixel(std::ceil(top + height - 0.5f)));
    if (x0 >= x1 || y0 >= y1) return;

    if (!t) {
        std::uint32_t c = solid_pixel(q);
        if (c >> 24 == 0) return;
        for (int y = y0; y < y1; ++y) {
            std::uint32_t* d = dst.row(y);
            if (c >> 24 == 255) {
                std::fill(d + x0, d + x1, c);
            } else {
                for (int x = x0; x < x1; ++x)
                    d[x] = blend_over(d[x], c);
            }
        }
        return;
    }
    Modulation m = modulation_for(q);
    if (m.a == 0) return;
    const IRect& s = t->src;
    double step_u = s.w / static_cast<double>(width);
    double step_v = s.h / static_cast<double>(height);
    // The columns are the same for each row, so they are worked out once. thread_local reuses the
    // storage between calls without sharing it across threads.
    thread_local std::vector<int> cols;
    cols.resize(static_cast<std::size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        int tx = std::clamp(static_cast<int>(((x + 0.5) - left) * step_u), 0, s.w - 1);
        cols[static_cast<std::size_t>(x - x0)] = q.flip_x ? s.w - 1 - tx : tx;
    }
    // Consecutive columns can be read as one stretch of texture, which suits blend_run. Comparing
    // the ends is enough: ten pixels running from column 3 to 12 give 9 on both sides. A flipped
    // table runs downwards and can't qualify.
    bool unit_step = !q.flip_x && x1 - x0 > 0 && cols[x1 - x0 - 1] - cols[0] == x1 - x0 - 1;
    for (int y = y0; y < y1; ++y) {
        int ty = std::clamp(static_cast<int>(((y + 0.5) - top) * step_v), 0, s.h - 1);
        if (q.flip_y) ty = s.h - 1 - ty;
        const std::uint32_t* srow = t->tex->row(s.y + ty) + s.x;
        if (unit_step && m.identity()) {
            blend_run(dst.row(y) + x0, srow + cols[0], x1 - x0);
        } else if (m.identity()) {
            blend_row<false>(dst.row(y) + x0, srow, cols.data(), x1 - x0, m);
        } else {
            blend_row<true>(dst.row(y) + x0, srow, cols.data(), x1 - x0, m);
        }
    }
}

}  // namespace

void draw_quad(Surface& dst, const Surface* texture, const Quad& q) {
    // The negated tests also turn away a NaN size, for which q.w > 0 is false; the loop below
    // covers infinities and the other geometry fields.
    if (dst.empty() || !(q.w > 0) || !(q.h > 0) || q.scale.x == 0 || q.scale.y == 0) return;
    for (float v : {q.x, q.y, q.w, q.h, q.rotation, q.scale.x, q.scale.y, q.pivot.x, q.pivot.y})
        if (!std::isfinite(v)) return;
    // Smaller than a thousandth of a pixel across: nothing to see, and it keeps the texture
    // steps below far within range.
    if (std::fabs(q.w * q.scale.x) < 1e-3f || std::fabs(q.h * q.scale.y) < 1e-3f) return;
    if (q.fill.method != FillMask::Method::none && q.fill.amount <= 0) return;
    Texels texels;
    if (texture) {
        texels.tex = texture;
        // An empty source means the whole texture. A given one is cut to the texture's bounds to
        // keep reads inside it, and what remains is stretched over the full quad.
        texels.src = q.source.empty() ? texture->bounds() : q.source.intersect(texture->bounds());
        if (texels.src.empty()) return;
    }
    const Texels* t = texture ? &texels : nullptr;

    // Scale and rotation both work around this point: x = 10, w = 20 and pivot 0.5 put it at 20,
    // and a scale of 2 then covers 0 to 40.
    float px = q.x + q.pivot.x * q.w, py = q.y + q.pivot.y * q.h;  // pivot on the surface
    float turn = wrap_degrees(q.rotation);
    bool masked = q.fill.active();
    // At exactly one texel per pixel even a bilinear quad takes the row route, so a fractional
    // position snaps to whole pixels instead of being filtered.
    bool pixel_exact_nearest = q.sampling == Sampling::nearest || !t ||
                               (q.w * q.scale.x == t->src.w && q.h * q.scale.y == t->src.h);
    if (turn == 0 && !masked && q.scale.x > 0 && q.scale.y > 0 && pixel_exact_nearest) {
        float width = q.w * q.scale.x, height = q.h * q.scale.y;
        draw_axis_aligned(dst, t, q, px - q.pivot.x * width, py - q.pivot.y * height, width,
                          height);
        return;
    }

    // General path: map each pixel centre back into the rectangle's normalised (s, t):
    // s = pivot.x + (cos*dx - sin*dy) * kx and t = pivot.y + (sin*dx + cos*dy) * ky, where
    // (dx, dy) runs from the pivot to the pixel centre; along a row both are linear in x.
    double c = std::cos(turn * kDeg2Rad), sn = std::sin(turn * kDeg2Rad);
    double kx = 1.0 / (q.w * q.scale.x), ky = 1.0 / (q.h * q.scale.y);
    double ds_dx = c * kx, dt_dx = sn * ky;

    // Bounding box of the turned rectangle, clipped.
    float min_y = 1e30f, max_y = -1e30f;
    for (float cs : {0.0f, 1.0f})
        for (float ct : {0.0f, 1.0f}) {
            float lx = (cs - q.pivot.x) * q.w * q.scale.x, ly = (ct - q.pivot.y) * q.h * q.scale.y;
            float sy = py - static_cast<float>(sn) * lx + static_cast<float>(c) * ly;
            min_y = std::min(min_y, sy), max_y = std::max(max_y, sy);
        }
    IRect clip = dst.clip();
    int y0 = std::max(clip.y, to_pixel(std::floor(min_y)));
    int y1 = std::min(clip.bottom(), to_pixel(std::ceil(max_y)));
    if (y0 >= y1) return;

    Modulation m = modulation_for(q);
    std::uint32_t solid = t ? 0 : solid_pixel(q);
    if (t ? m.a == 0 : solid >> 24 == 0) return;
    bool bilinear = t && q.sampling == Sampling::bilinear;
    // Texture coordinates step in 16.16 texel units; a flip mirrors them.
    double tw = t ? t->src.w : 1, th = t ? t->src.h : 1;
    double su = (q.flip_x ? -1 : 1) * tw * 65536.0, sv = (q.flip_y ? -1 : 1) * th * 65536.0;
    // A flipped axis starts at the far edge and steps back: with 8 texels, u runs from 524288 at s
    // = 0 down to 0 at s = 1.
    double ou = q.flip_x ? tw * 65536.0 : 0, ov = q.flip_y ? th * 65536.0 : 0;
    auto du = static_cast<std::int64_t>(ds_dx * su), dv = static_cast<std::int64_t>(dt_dx * sv);
    // Without a texture tw and th are 1, so these limits describe the unit square and the same
    // bounds test outlines a solid quad.
    const auto w16 = static_cast<std::uint64_t>(tw) << 16, h16 = static_cast<std::uint64_t>(th)
                                                                 << 16;

    for (int y = y0; y < y1; ++y) {
        double dy = (y + 0.5) - py;
        double s0 = q.pivot.x + (-c * px - sn * dy) * kx;  // s = s0 + ds_dx * (x + 0.5)
        double t0 = q.pivot.y + (-sn * px + c * dy) * ky;
        float lo = static_cast<float>(clip.x), hi = static_cast<float>(clip.right() - 1);
        if (!span_of(static_cast<float>(s0), static_cast<float>(ds_dx), lo, hi) ||
            !span_of(static_cast<float>(t0), static_cast<float>(dt_dx), lo, hi))
            continue;
        // Rounded outwards, because lo and hi are only float estimates; the bounds test on u and v
        // drops the surplus pixels.
        int xa = std::max(clip.x, to_pixel(std::floor(lo)));
        int xb = std::min(clip.right() - 1, to_pixel(std::ceil(hi)));
        // Each row starts again from doubles, so the error of the truncated steps du and dv can't
        // build up beyond one row.
        double sa = s0 + ds_dx * (xa + 0.5), ta = t0 + dt_dx * (xa + 0.5);
        auto u = static_cast<std::int64_t>(ou + sa * su);
        auto v = static_cast<std::int64_t>(ov + ta * sv);
        std::uint32_t* d = dst.row(y);
        if (t && !masked) {
            if (bilinear)
                filter_row(d + xa, xb - xa + 1, *t, u, v, du, dv, m);
            else
                sample_row(d + xa, xb - xa + 1, *t, u, v, du, dv, m);
            continue;
        }
        for (int x = xa; x <= xb; ++x, u += du, v += dv) {
            // Outside the texture is outside the quad (unsigned compare catches negatives).
            if (static_cast<std::uint64_t>(u) >= w16 || static_cast<std::uint64_t>(v) >= h16)
                continue;
            if (masked) {
                // The mask gets the quad's own coordinates, taken before any texture flip, so
                // flipping the image leaves the fill where it is. The vertical one is reversed: ft
                // = 0.25 is passed as 0.75.
                double fs = s0 + ds_dx * (x + 0.5), ft = t0 + dt_dx * (x + 0.5);
                if (!q.fill.contains(static_cast<float>(fs), static_cast<float>(1 - ft))) continue;
            }
            std::uint32_t p = solid;
            if (t) {
                p = bilinear ? t->bilinear(u, v) : t->at(u >> 16, v >> 16);
                if (p == 0) continue;
                p = m.apply(p);
            }
            d[x] = blend_over(d[x], p);
        }
    }
}

}  // namespace engine
