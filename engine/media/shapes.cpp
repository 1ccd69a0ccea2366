/*
 * Rasterises circles, rings and polygons directly into a surface, within its clip rectangle. Both
 * circle functions go through ring(), which weighs each pixel by its distance from the centre.
 * Polygons are filled row by row from sorted edge crossings, while outlines are assembled from
 * turned solid quads plus circles at the points.
 */
#include "engine/media/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/media/blit.h"

namespace engine {

namespace {

// Pixels of the ring inner..outer around the centre, with one pixel of soft edge each side.
void ring(Surface& dst, Vec2 centre, float outer, float inner, Color c) {
    if (!(outer > 0)) return;
    Rgba8 base = premultiply(c);
    if (base.a == 0) return;
    IRect clip = dst.clip();
    // This box already holds the soft edge: a pixel centre within outer + 0.5 of the middle has x
    // > centre.x - outer - 1. With centre 10 and outer 3 the first such x is 7, which is floor(10
    // - 3).
    int y0 = std::max(clip.y, to_pixel(std::floor(centre.y - outer)));
    int y1 = std::min(clip.bottom(), to_pixel(std::ceil(centre.y + outer)));
    int x0 = std::max(clip.x, to_pixel(std::floor(centre.x - outer)));
    int x1 = std::min(clip.right(), to_pixel(std::ceil(centre.x + outer)));
    std::uint32_t solid = pack(base);
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* d = dst.row(y);
        float dy = y + 0.5f - centre.y;
        for (int x = x0; x < x1; ++x) {
            float dx = x + 0.5f - centre.x;
            float r = std::sqrt(dx * dx + dy * dy);
            // Cover falls from 1 to 0 across one pixel centred on each edge; a pixel centre
            // exactly at the outer radius gets 0.5.
            float cover = std::min(clamp01(outer - r + 0.5f), clamp01(r - inner + 0.5f));
            // A disc has no inner edge; without this, a pixel centred on the middle (r = 0, inner
            // = 0) would get only half cover.
            if (inner <= 0) cover = clamp01(outer - r + 0.5f);
            if (cover <= 0) continue;
            if (cover >= 1) {
                d[x] = blend_over(d[x], solid);
            } else {
                // Full cover took the other branch, so f stays below 256. One factor scales all
                // four channels because the colour is premultiplied.
                auto f = static_cast<std::uint32_t>(cover * 256.0f);
                d[x] = blend_over(d[x], modulate(solid, f, f, f, f));
            }
        }
    }
}

}  // namespace

void fill_circle(Surface& dst, Vec2 centre, float radius, Color c) {
    ring(dst, centre, radius, 0, c);
}

void stroke_circle(Surface& dst, Vec2 centre, float radius, float width, Color c) {
    if (!(width > 0)) return;
    // Radius 10 and width 3 give an inner edge at 7; a width of the radius or more gives a full
    // disc.
    ring(dst, centre, radius, radius - width, c);
}

void fill_polygon(Surface& dst, std::span<const Vec2> points, Color c) {
    if (points.size() < 3) return;
    std::uint32_t px = pack(premultiply(c));
    if (px >> 24 == 0) return;
    float min_y = points[0].y, max_y = points[0].y;
    for (Vec2 p : points)
        min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
    IRect clip = dst.clip();
    int y0 = std::max(clip.y, to_pixel(std::floor(min_y)));
    int y1 = std::min(clip.bottom(), to_pixel(std::ceil(max_y)));
    struct Crossing {
        float x;
        int winding;
    };
    std::vector<Crossing> xs;
    for (int y = y0; y < y1; ++y) {
        float sy = y + 0.5f;
        xs.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            Vec2 a = points[i], b = points[(i + 1) % points.size()];
            // Counting one end of each edge as inside makes a vertex shared by two edges count
            // once where the outline passes through it. It also skips horizontal edges, so the
            // division below never has a zero divisor.
            if ((a.y <= sy) == (b.y <= sy)) continue;
            float x = a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x);
            xs.push_back({x, b.y > a.y ? 1 : -1});
        }
        std::sort(xs.begin(), xs.end(), [](auto& l, auto& r) { return l.x < r.x; });
        std::uint32_t* d = dst.row(y);
        int winding = 0;
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            winding += xs[i].winding;
            if (winding == 0) continue;
            // Pixels whose centres lie between the two crossings.
            int xa = std::max(clip.x, to_pixel(std::ceil(xs[i].x - 0.5f)));
            // The left crossing is inclusive and the right exclusive: 2.5 to 4.5 fills pixels 2
            // and 3. Neighbouring spans of a row therefore never blend a pixel twice.
            int xb = std::min(clip.right(), to_pixel(std::ceil(xs[i + 1].x - 0.5f)));
            for (int x = xa; x < xb; ++x)
                d[x] = blend_over(d[x], px);
        }
    }
}

void stroke_polygon(Surface& dst, std::span<const Vec2> points, float width, Color c, bool closed) {
    if (points.empty() || !(width > 0)) return;
    // Two points make a single edge even when closed, as the way back would draw the same line
    // again.
    std::size_t edges = closed && points.size() > 2 ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < edges; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % points.size()];
        Vec2 d = b - a;
        float len = d.length();
        if (len <= 0) continue;
        // The edge as a solid quad turned to lie along a -> b (screen y points down).
        Quad q = Quad::at(a.x, a.y - width / 2, len, width);
        q.pivot = {0, 0.5f};
        // atan2 measures clockwise on a y-down screen and Quad turns counter-clockwise, hence the
        // minus: an edge straight down gives 90, so rotation is -90. The pivot sits on a, which
        // stays fixed.
        q.rotation = -std::atan2(d.y, d.x) * kRad2Deg;
        q.tint = c;
        draw_quad(dst, nullptr, q);
    }
    // Round joins (and caps). Overlaps double-blend where the colour is translucent.
    if (width > 2)
        for (Vec2 p : points)
            fill_circle(dst, p, width / 2, c);
}

}  // namespace engine
