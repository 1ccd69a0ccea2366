#include "engine/media/blit.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Tint and alpha as 0..256 multipliers of a premultiplied pixel.
struct Modulation {
    std::uint32_t a = 256, r = 256, g = 256, b = 256;
    bool identity() const { return a == 256 && r == 256 && g == 256 && b == 256; }
    std::uint32_t apply(std::uint32_t p) const { return identity() ? p : modulate(p, a, r, g, b); }
};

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

// Averages four premultiplied pixels with weights fx, fy in 0..256.
std::uint32_t bilerp(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11,
                     std::uint32_t fx, std::uint32_t fy) {
    std::uint32_t w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy);
    std::uint32_t w01 = (256 - fx) * fy, w11 = fx * fy;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t c = ((p00 >> shift) & 0xFF) * w00 + ((p10 >> shift) & 0xFF) * w10 +
                          ((p01 >> shift) & 0xFF) * w01 + ((p11 >> shift) & 0xFF) * w11;
        out |= ((c + 32768) >> 16) << shift;
    }
    return out;
}

struct Texels {
    const Surface* tex = nullptr;
    IRect src{};

    std::uint32_t nearest(float u, float v) const {
        int x = std::clamp(static_cast<int>(u * src.w), 0, src.w - 1);
        int y = std::clamp(static_cast<int>(v * src.h), 0, src.h - 1);
        return tex->row(src.y + y)[src.x + x];
    }
    std::uint32_t bilinear(float u, float v) const {
        float fx = u * src.w - 0.5f, fy = v * src.h - 0.5f;
        float x0f = std::floor(fx), y0f = std::floor(fy);
        int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
        auto wx = static_cast<std::uint32_t>((fx - x0f) * 256.0f);
        auto wy = static_cast<std::uint32_t>((fy - y0f) * 256.0f);
        int xa = std::clamp(x0, 0, src.w - 1), xb = std::clamp(x0 + 1, 0, src.w - 1);
        int ya = std::clamp(y0, 0, src.h - 1), yb = std::clamp(y0 + 1, 0, src.h - 1);
        const std::uint32_t* ra = tex->row(src.y + ya) + src.x;
        const std::uint32_t* rb = tex->row(src.y + yb) + src.x;
        return bilerp(ra[xa], ra[xb], rb[xa], rb[xb], wx, wy);
    }
};

// First and last pixel columns whose centres give 0 <= a + b * (x + 0.5) <= 1.
bool span_of(float a, float b, float& lo, float& hi) {
    if (std::fabs(b) < 1e-9f) {
        if (a < 0 || a > 1) return false;
        return true;
    }
    float x0 = (0 - a) / b - 0.5f, x1 = (1 - a) / b - 0.5f;
    if (x0 > x1) std::swap(x0, x1);
    lo = std::max(lo, x0);
    hi = std::min(hi, x1);
    return lo <= hi;
}

// Unturned and unmasked: each destination row reads one texture row with a fixed step.
void draw_axis_aligned(Surface& dst, const Texels* t, const Quad& q, float left, float top,
                       float width, float height) {
    IRect clip = dst.clip();
    int x0 = std::max(clip.x, static_cast<int>(std::ceil(left - 0.5f)));
    int x1 = std::min(clip.right(), static_cast<int>(std::ceil(left + width - 0.5f)));
    int y0 = std::max(clip.y, static_cast<int>(std::ceil(top - 0.5f)));
    int y1 = std::min(clip.bottom(), static_cast<int>(std::ceil(top + height - 0.5f)));
    if (x0 >= x1 || y0 >= y1) return;

    if (!t) {
        std::uint32_t c = solid_pixel(q);
        if (c >> 24 == 0) return;
        for (int y = y0; y < y1; ++y) {
            std::uint32_t* d = dst.row(y);
            for (int x = x0; x < x1; ++x)
                d[x] = blend_over(d[x], c);
        }
        return;
    }
    Modulation m = modulation_for(q);
    if (m.a == 0) return;
    const IRect& s = t->src;
    // 16.16 fixed-point texel column of the first pixel centre, and the step per pixel.
    double step_u = s.w / static_cast<double>(width);
    double step_v = s.h / static_cast<double>(height);
    auto u_start = static_cast<std::int64_t>(((x0 + 0.5) - left) * step_u * 65536.0);
    auto u_step = static_cast<std::int64_t>(step_u * 65536.0);
    for (int y = y0; y < y1; ++y) {
        int ty = std::clamp(static_cast<int>(((y + 0.5) - top) * step_v), 0, s.h - 1);
        if (q.flip_y) ty = s.h - 1 - ty;
        const std::uint32_t* srow = t->tex->row(s.y + ty) + s.x;
        std::uint32_t* d = dst.row(y);
        std::int64_t u = u_start;
        for (int x = x0; x < x1; ++x, u += u_step) {
            int tx = std::min(static_cast<int>(u >> 16), s.w - 1);
            if (q.flip_x) tx = s.w - 1 - tx;
            std::uint32_t p = srow[tx];
            if (p == 0) continue;
            d[x] = blend_over(d[x], m.apply(p));
        }
    }
}

}  // namespace

void draw_quad(Surface& dst, const Surface* texture, const Quad& q) {
    if (dst.empty() || !(q.w > 0) || !(q.h > 0) || q.scale.x == 0 || q.scale.y == 0) return;
    if (q.fill.method != FillMethod::none && q.fill.amount <= 0) return;
    Texels texels;
    if (texture) {
        texels.tex = texture;
        texels.src = q.source.empty() ? texture->bounds() : q.source.intersect(texture->bounds());
        if (texels.src.empty()) return;
    }
    const Texels* t = texture ? &texels : nullptr;

    float px = q.x + q.pivot.x * q.w, py = q.y + q.pivot.y * q.h;  // pivot on the surface
    float turn = wrap_degrees(q.rotation);
    bool masked = q.fill.active();
    bool pixel_exact_nearest = q.sampling == Sampling::nearest || !t ||
                               (q.w * q.scale.x == t->src.w && q.h * q.scale.y == t->src.h);
    if (turn == 0 && !masked && q.scale.x > 0 && q.scale.y > 0 && pixel_exact_nearest) {
        float width = q.w * q.scale.x, height = q.h * q.scale.y;
        draw_axis_aligned(dst, t, q, px - q.pivot.x * width, py - q.pivot.y * height, width,
                          height);
        return;
    }

    // General path: map each pixel centre back into the rectangle's normalised (s, t).
    float c = std::cos(turn * kDeg2Rad), sn = std::sin(turn * kDeg2Rad);
    float kx = 1.0f / (q.w * q.scale.x), ky = 1.0f / (q.h * q.scale.y);
    // s = pivot.x + (cos*dx - sin*dy) * kx and t = pivot.y + (sin*dx + cos*dy) * ky, where
    // (dx, dy) runs from the pivot to the pixel centre; along a row both are linear in x.
    float ds_dx = c * kx, dt_dx = sn * ky;

    // Bounding box of the turned rectangle, clipped.
    float min_x = 1e30f, max_x = -1e30f, min_y = 1e30f, max_y = -1e30f;
    for (float cs : {0.0f, 1.0f})
        for (float ct : {0.0f, 1.0f}) {
            float lx = (cs - q.pivot.x) * q.w * q.scale.x, ly = (ct - q.pivot.y) * q.h * q.scale.y;
            float sx = px + c * lx + sn * ly, sy = py - sn * lx + c * ly;
            min_x = std::min(min_x, sx), max_x = std::max(max_x, sx);
            min_y = std::min(min_y, sy), max_y = std::max(max_y, sy);
        }
    IRect clip = dst.clip();
    int y0 = std::max(clip.y, static_cast<int>(std::floor(min_y)));
    int y1 = std::min(clip.bottom(), static_cast<int>(std::ceil(max_y)));
    if (y0 >= y1) return;

    Modulation m = modulation_for(q);
    std::uint32_t solid = t ? 0 : solid_pixel(q);
    if (t ? m.a == 0 : solid >> 24 == 0) return;
    bool bilinear = t && q.sampling == Sampling::bilinear;

    for (int y = y0; y < y1; ++y) {
        float dy = (y + 0.5f) - py;
        float s0 = q.pivot.x + (-c * px - sn * dy) * kx;  // s = s0 + ds_dx * (x + 0.5)
        float t0 = q.pivot.y + (-sn * px + c * dy) * ky;
        float lo = static_cast<float>(clip.x), hi = static_cast<float>(clip.right() - 1);
        if (!span_of(s0, ds_dx, lo, hi) || !span_of(t0, dt_dx, lo, hi)) continue;
        int xa = std::max(clip.x, static_cast<int>(std::floor(lo)));
        int xb = std::min(clip.right() - 1, static_cast<int>(std::ceil(hi)));
        std::uint32_t* d = dst.row(y);
        for (int x = xa; x <= xb; ++x) {
            float s = s0 + ds_dx * (x + 0.5f), tt = t0 + dt_dx * (x + 0.5f);
            if (s < 0 || s >= 1 || tt < 0 || tt >= 1) continue;
            if (masked && !q.fill.contains(s, 1 - tt)) continue;
            std::uint32_t p = solid;
            if (t) {
                float u = q.flip_x ? 1 - s : s, v = q.flip_y ? 1 - tt : tt;
                p = m.apply(bilinear ? t->bilinear(u, v) : t->nearest(u, v));
                if (p == 0) continue;
            }
            d[x] = blend_over(d[x], p);
        }
    }
}

}  // namespace engine
