/*
 * Draws into small surfaces with the blitter, the fill mask, the shape routines and the PNG reader
 * and writer, then compares the pixels with results worked out by hand. The placement tests share
 * a 4x4 texture whose texels all differ, so a pixel read back tells which texel landed there;
 * where coverage is the question, pixels with non-zero alpha are counted. Surfaces hold
 * premultiplied colour, so colours given with straight alpha pass through premultiply or
 * unpremultiply. Surfaces are local to their test, which leaves the tests free to run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/media/blit.h"
#include "engine/media/cairo_target.h"
#include "engine/media/shapes.h"

namespace engine {
namespace {

// A 4x4 opaque texture where every texel has its own colour.
Rgba8 texel(int x, int y) {
    // Steps of 60 keep x and y from 0 to 3 within 40 to 220, so the casts lose nothing: texel(2,
    // 1) is {160, 100, 7, 255}. Full alpha makes the premultiplied and the straight form the same,
    // so tests can compare these values with drawn pixels directly.
    return {static_cast<std::uint8_t>(40 + x * 60), static_cast<std::uint8_t>(40 + y * 60), 7, 255};
}
Surface numbered_texture() {
    Surface t(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            t.set(x, y, texel(x, y));
    return t;
}

// Counts what a draw left behind only if the surface started transparent; on one cleared to an
// opaque colour it would count the background too.
int drawn_pixels(const Surface& s) {
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            n += s.at(x, y).a != 0;
    return n;
}

// The mapping runs backwards, from destination to texture, so a loop over the destination sees a
// hole or a misplaced texel as a wrong colour.
struct MappingCase {
    const char* name;
    float rotation;
    bool flip_x, flip_y;
    // Which texel lands on destination pixel (i, j) of the 4x4 quad drawn at (2, 1).
    std::function<std::pair<int, int>(int, int)> source_of;
};

TEST(MediaBlit, PlacesTexelsForEachTurnAndFlip) {
    const MappingCase cases[] = {
        {"plain", 0, false, false,
         [](int i, int j) {
             return std::pair{i, j};
         }},
        {"flip x", 0, true, false,
         [](int i, int j) {
             return std::pair{3 - i, j};
         }},
        {"flip y", 0, false, true,
         [](int i, int j) {
             return std::pair{i, 3 - j};
         }},
        {"full turn", 360, false, false,
         [](int i, int j) {
             return std::pair{i, j};
         }},
        // Counter-clockwise on screen: the top edge becomes the left edge.
        {"quarter turn", 90, false, false,
         [](int i, int j) {
             // Destination (0, 0) takes texel (3, 0), the texture's top right corner, and
             // destination (0, 3) takes texel (0, 0), so the top edge reads upwards along the left
             // side.
             return std::pair{3 - j, i};
         }},
        {"half turn", 180, false, false,
         [](int i, int j) {
             return std::pair{3 - i, 3 - j};
         }},
        {"three quarters", 270, false, false,
         [](int i, int j) {
             return std::pair{j, 3 - i};
         }},
        {"half turn + flip x", 180, true, false,
         [](int i, int j) {
             // The turn and the flip both reverse x, which cancels, and y stays reversed by the
             // turn: destination (0, 0) takes texel (0, 3).
             return std::pair{i, 3 - j};
         }},
        {"negative quarter", -90, false, false,
         [](int i, int j) {
             return std::pair{j, 3 - i};
         }},
    };
    Surface tex = numbered_texture();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Surface dst(8, 6);
        Quad q = Quad::at(2, 1, 4, 4);
        q.rotation = c.rotation, q.flip_x = c.flip_x, q.flip_y = c.flip_y;
        blit(dst, tex, q);
        // The loop below looks only inside the 4x4 area, so this count is what rules out stray
        // pixels around it: 16 inside leaves none elsewhere.
        EXPECT_EQ(drawn_pixels(dst), 16);
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                auto [sx, sy] = c.source_of(i, j);
                ASSERT_EQ(dst.at(2 + i, 1 + j), texel(sx, sy)) << i << "," << j;
            }
    }
}

TEST(MediaBlit, ScalesAboutThePivotAndReadsASourcePart) {
    Surface tex = numbered_texture();
    Surface dst(10, 10);
    Quad q = Quad::at(1, 1, 4, 4);
    // With the pivot at (0, 0) the corner at (1, 1) stays put and the doubled quad grows right and
    // down over 1 to 8 on both axes, which the 10x10 surface holds without clipping.
    q.pivot = {0, 0};
    q.scale = {2, 2};
    blit(dst, tex, q);
    EXPECT_EQ(drawn_pixels(dst), 64);
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i)
            ASSERT_EQ(dst.at(1 + i, 1 + j), texel(i / 2, j / 2));

    Surface part(4, 4);
    Quad p = Quad::at(0, 0, 2, 2);
    p.source = {2, 1, 2, 2};
    blit(part, tex, p);
    EXPECT_EQ(part.at(0, 0), texel(2, 1));
    EXPECT_EQ(part.at(1, 1), texel(3, 2));
    EXPECT_EQ(drawn_pixels(part), 4);
}

TEST(MediaBlit, ClipsAtSurfaceEdgesAndClipRect) {
    struct Case {
        float x, y, rotation;
        int expected;  // pixels drawn
        IRect clip;    // empty: whole surface
    };
    // The counts are the overlap of the quad with the visible area. At (-3, 5) the quad spans
    // columns -3 to 0 and rows 5 to 8, of which column 0 and rows 5 to 7 are on the 8x8 surface,
    // giving 3. In the last clip case the quad starts at 2, where the clip ends, and draws
    // nothing.
    const Case cases[] = {
        {-2, -2, 0, 4, {}},
        {6, 6, 0, 4, {}},
        {-3, 5, 0, 3, {}},
        {-1000, 1000, 0, 0, {}},
        {6, 6, 90, 4, {}},
        {-2, -2, 180, 4, {}},
        {0, 0, 0, 4, {1, 1, 2, 2}},
        {0, 0, 90, 4, {1, 1, 2, 2}},
        {2, 2, 0, 0, {0, 0, 2, 2}},
        // Positions no real quad has must neither fault nor draw.
        {1e30f, 0, 0, 0, {}},
        {-1e30f, -1e30f, 45, 0, {}},
        {NAN, 0, 0, 0, {}},
        {0, 0, NAN, 0, {}},
        {0, 0, INFINITY, 0, {}},
    };
    Surface tex = numbered_texture();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " turned " << c.rotation);
        Surface dst(8, 8);
        if (!c.clip.empty()) dst.set_clip(c.clip);
        Quad q = Quad::at(c.x, c.y, 4, 4);
        q.rotation = c.rotation;
        blit(dst, tex, q);
        EXPECT_EQ(drawn_pixels(dst), c.expected);
        if (c.clip.empty()) continue;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // right() and bottom() are exclusive, so the clip {1, 1, 2, 2} allows columns and
                // rows 1 and 2. The count above could be met by four pixels in the wrong place;
                // this scan catches that.
                bool inside =
                    x >= c.clip.x && y >= c.clip.y && x < c.clip.right() && y < c.clip.bottom();
                ASSERT_TRUE(inside || dst.at(x, y).a == 0) << x << "," << y;
            }
    }
    // A sliver too thin to see, turned or not, and a huge scale.
    for (float turn : {0.0f, 45.0f}) {
        Surface dst(8, 8);
        Quad q = Quad::at(1, 1, 1e-30f, 4);
        q.rotation = turn;
        blit(dst, tex, q);
        EXPECT_EQ(drawn_pixels(dst), 0);
        Quad big = Quad::at(1, 1, 4, 4);
        big.scale = {1e30f, 1e30f};
        big.rotation = turn;
        blit(dst, tex, big);
        EXPECT_EQ(drawn_pixels(dst), 64);
    }
    // What stays visible is the right part of the texture.
    Surface dst(8, 8);
    // Two columns and two rows are cut off, so the first visible pixel must show texel (2, 2).
    // Clipping that moved the quad's start without moving the texture's would show texel (0, 0).
    blit(dst, tex, Quad::at(-2, -2, 4, 4));
    EXPECT_EQ(dst.at(0, 0), texel(2, 2));
    EXPECT_EQ(dst.at(1, 1), texel(3, 3));
}

TEST(MediaBlit, TintAndAlphaBlendPremultiplied) {
    struct Case {
        const char* name;
        Color tint;
        float alpha;
        Color background;
        Color expected;  // straight alpha
    };
    // Tint alpha and quad alpha multiply into the source alpha s, and the result is the source
    // times s plus the background times 1 - s. For 0.5 and 0.5, s is 0.25, so green over red gives
    // red 0.75, green 0.25 and alpha 0.25 + 0.75 = 1.
    const Case cases[] = {
        {"untinted", Color::white(), 1, Color::black(), Color::white()},
        {"red tint", {1, 0, 0, 1}, 1, Color::black(), {1, 0, 0, 1}},
        {"half alpha over black", Color::white(), 0.5f, Color::black(), {0.5f, 0.5f, 0.5f, 1}},
        {"tint alpha and alpha multiply",
         {0, 1, 0, 0.5f},
         0.5f,
         {1, 0, 0, 1},
         {0.75f, 0.25f, 0, 1}},
        {"over nothing keeps the alpha", {0, 0, 1, 1}, 0.5f, Color::clear(), {0, 0, 1, 0.5f}},
        {"zero alpha draws nothing", Color::white(), 0, {0, 0, 1, 1}, {0, 0, 1, 1}},
    };
    Surface white(2, 2);
    white.clear(Color::white());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool turned : {false, true}) {  // the fast path and the general one agree
            Surface dst(4, 4);
            dst.clear(c.background);
            Quad q = Quad::at(1, 1, 2, 2);
            q.tint = c.tint, q.alpha = c.alpha, q.rotation = turned ? 180.0f : 0.0f;
            blit(dst, white, q);
            Color got = unpremultiply(dst.at(1, 1));
            EXPECT_NEAR(got.r, c.expected.r, 0.02f);
            EXPECT_NEAR(got.g, c.expected.g, 0.02f);
            EXPECT_NEAR(got.b, c.expected.b, 0.02f);
            EXPECT_NEAR(got.a, c.expected.a, 0.02f);
            EXPECT_EQ(dst.at(0, 0), premultiply(c.background));
        }
    }
}

TEST(MediaBlit, TranslucentTexelsBlendSourceOver) {
    Surface tex(1, 1);
    tex.set(0, 0, premultiply({1, 1, 0, 0.25f}));
    Surface dst(1, 1);
    dst.clear({0, 0, 1, 1});
    blit(dst, tex, Quad::at(0, 0, 1, 1));
    Color got = unpremultiply(dst.at(0, 0));
    EXPECT_NEAR(got.r, 0.25f, 0.01f);
    EXPECT_NEAR(got.g, 0.25f, 0.01f);
    EXPECT_NEAR(got.b, 0.75f, 0.01f);
    EXPECT_EQ(dst.at(0, 0).a, 255);
}

TEST(MediaBlit, WideRunsBlendExactlyLikeSinglePixels) {
    // Rows long enough for the four-at-a-time path, with every kind of alpha.
    const int n = 13;
    Surface tex(n, 1), bg(n, 2);
    for (int i = 0; i < n; ++i) {
        float a = i / (n - 1.0f);
        tex.set(i, 0, premultiply({1.0f - a, 0.3f, a, a}));
        Rgba8 back = premultiply({0.2f, 0.9f - a * 0.5f, 0.5f, i % 3 ? 1.0f : 0.4f});
        bg.set(i, 0, back);
        bg.set(i, 1, back);
    }
    Surface dst = bg;
    blit(dst, tex, Quad::at(0, 0, n, 1));
    const Color solid{0.9f, 0.1f, 0.4f, 0.6f};
    dst.fill_rect({0, 1, n, 1}, solid);
    for (int i = 0; i < n; ++i) {
        // blend_over on single pixels of the untouched bg is the reference. Equality is exact, so
        // a rounding difference of one between the wide and the single path fails.
        EXPECT_EQ(dst.row(0)[i], blend_over(bg.row(0)[i], tex.row(0)[i])) << i;
        EXPECT_EQ(dst.row(1)[i], blend_over(bg.row(1)[i], pack(premultiply(solid)))) << i;
    }
}

TEST(MediaBlit, SolidQuadMatchesFillRect) {
    Surface a(10, 10), b(10, 10);
    Quad q = Quad::at(2, 3, 5, 4);
    q.tint = {0.2f, 0.4f, 0.6f, 0.7f};
    draw_quad(a, nullptr, q);
    b.fill_rect({2, 3, 5, 4}, {0.2f, 0.4f, 0.6f, 0.7f});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(a.at(x, y), b.at(x, y)) << x << "," << y;
}

TEST(MediaBlit, BilinearBlendsNeighboursAndKeepsFlatColour) {
    Surface tex(2, 1);
    tex.set(0, 0, premultiply(Color::black()));
    tex.set(1, 0, premultiply(Color::white()));
    Surface dst(8, 1);
    Quad q = Quad::at(0, 0, 8, 1);
    q.sampling = Sampling::bilinear;
    blit(dst, tex, q);
    // Edges clamp to their texel; the middle ramps up.
    EXPECT_EQ(dst.at(0, 0), premultiply(Color::black()));
    EXPECT_EQ(dst.at(7, 0), premultiply(Color::white()));
    for (int x = 1; x < 8; ++x)
        EXPECT_GE(dst.at(x, 0).r, dst.at(x - 1, 0).r);
    // Sampling at pixel centres puts pixel 4 at 4.5 / 4 - 0.5 = 0.625 of the way from black to
    // white, about 159. The wide bounds accept rounding but not a hard step, which would give 0 or
    // 255.
    EXPECT_GT(dst.at(4, 0).r, 60);
    EXPECT_LT(dst.at(4, 0).r, 200);
}

// u and v run from 0 to 1 with v pointing up, opposite to a surface's y. What origin means depends
// on the method: 0 and 1 are left and right for horizontal, bottom and top for vertical, while for
// radial360 0 is the bottom, 1 the right and 2 the top.
struct MaskCase {
    FillMask::Method method;
    int origin;
    bool clockwise;
    float amount, u, v;
    bool inside;
};

TEST(MediaFillMask, SectorsAndBarsByOrigin) {
    using M = FillMask::Method;
    // The 0.99 case sweeps 356.4 degrees clockwise from the top. Its point (0.49, 0.9) is offset
    // (-0.01, 0.4) from the centre, about 358.6 degrees along, so it falls in the unfilled gap.
    // Amount 0 excludes even a point on the start line, and 1.5 acts as full.
    const MaskCase cases[] = {
        {M::horizontal, 0, true, 0.3f, 0.2f, 0.5f, true},
        {M::horizontal, 0, true, 0.3f, 0.4f, 0.5f, false},
        {M::horizontal, 1, true, 0.3f, 0.8f, 0.5f, true},
        {M::horizontal, 1, true, 0.3f, 0.6f, 0.5f, false},
        {M::vertical, 0, true, 0.25f, 0.5f, 0.1f, true},
        {M::vertical, 0, true, 0.25f, 0.5f, 0.5f, false},
        {M::vertical, 1, true, 0.25f, 0.5f, 0.9f, true},
        {M::vertical, 1, true, 0.25f, 0.5f, 0.5f, false},
        // Full circle from the top, clockwise: a quarter is the top-right quadrant.
        {M::radial360, 2, true, 0.25f, 0.7f, 0.7f, true},
        {M::radial360, 2, true, 0.25f, 0.3f, 0.7f, false},
        {M::radial360, 2, true, 0.25f, 0.7f, 0.3f, false},
        {M::radial360, 2, false, 0.25f, 0.3f, 0.7f, true},
        {M::radial360, 2, false, 0.25f, 0.7f, 0.7f, false},
        {M::radial360, 0, true, 0.25f, 0.3f, 0.3f, true},
        {M::radial360, 0, true, 0.25f, 0.7f, 0.3f, false},
        {M::radial360, 1, true, 0.25f, 0.7f, 0.3f, true},
        {M::radial360, 2, true, 0.5f, 0.9f, 0.5f, true},
        {M::radial360, 2, true, 0.5f, 0.1f, 0.5f, false},
        {M::radial360, 2, true, 0.99f, 0.49f, 0.9f, false},  // just left of the start line
        // Quarter sweep about the bottom-left corner, half filled: the half next to the start.
        {M::radial90, 0, true, 0.5f, 0.1f, 0.9f, true},
        {M::radial90, 0, true, 0.5f, 0.9f, 0.1f, false},
        {M::radial90, 0, false, 0.5f, 0.9f, 0.1f, true},
        {M::radial90, 2, true, 0.5f, 0.9f, 0.1f, true},
        {M::radial90, 2, true, 0.5f, 0.1f, 0.9f, false},
        // Half sweep about the bottom middle, clockwise from the left.
        {M::radial180, 0, true, 0.5f, 0.1f, 0.2f, true},
        {M::radial180, 0, true, 0.5f, 0.9f, 0.2f, false},
        {M::radial180, 0, false, 0.5f, 0.9f, 0.2f, true},
        {M::radial180, 2, true, 0.5f, 0.9f, 0.8f, true},
        {M::radial360, 2, true, 0, 0.5f, 0.9f, false},
        {M::radial360, 2, true, 1, 0.4f, 0.9f, true},
        {M::horizontal, 0, true, 1.5f, 0.99f, 0.5f, true},
    };
    for (const auto& c : cases) {
        FillMask m{c.method, c.amount, c.origin, c.clockwise};
        EXPECT_EQ(m.contains(c.u, c.v), c.inside)
            << static_cast<int>(c.method) << " origin " << c.origin << " cw " << c.clockwise
            << " amount " << c.amount << " at " << c.u << "," << c.v;
    }
}

TEST(MediaFillMask, BlitDrawsOnlyTheFilledPartAndFollowsTheTurn) {
    Surface white(8, 8);
    white.clear(Color::white());
    auto drawn = [&](FillMask m, float rotation) {
        Surface dst(8, 8);
        Quad q = Quad::at(0, 0, 8, 8);
        q.fill = m;
        q.rotation = rotation;
        blit(dst, white, q);
        return dst;
    };
    Surface left = drawn({FillMask::Method::horizontal, 0.5f, 0, true}, 0);
    Surface bottom = drawn({FillMask::Method::vertical, 0.25f, 0, true}, 0);
    Surface right_half = drawn({FillMask::Method::radial360, 0.5f, 2, true}, 0);
    // Turned a quarter counter-clockwise, the image's left half lies at the bottom.
    Surface turned = drawn({FillMask::Method::horizontal, 0.5f, 0, true}, 90);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // A quarter of 8 rows from the bottom is 2 rows, which are y 6 and 7 as y points down.
            // The mask is judged in the image's own coordinates, so in the turned draw the filled
            // half moves with the image.
            ASSERT_EQ(left.at(x, y).a != 0, x < 4) << x << "," << y;
            ASSERT_EQ(bottom.at(x, y).a != 0, y >= 6) << x << "," << y;
            ASSERT_EQ(right_half.at(x, y).a != 0, x >= 4) << x << "," << y;
            ASSERT_EQ(turned.at(x, y).a != 0, y >= 4) << x << "," << y;
        }
    EXPECT_EQ(drawn_pixels(drawn({FillMask::Method::radial360, 0, 0, true}, 0)), 0);
    EXPECT_EQ(drawn_pixels(drawn({FillMask::Method::radial360, 0.25f, 0, true}, 0)), 16);
}

TEST(MediaShapes, CirclesAndPolygonsCoverTheirArea) {
    Surface s(40, 40);
    fill_circle(s, {20, 20}, 10, Color::white());
    EXPECT_EQ(s.at(20, 20).a, 255);
    EXPECT_EQ(s.at(20, 5).a, 0);
    // Summing alpha counts partly covered edge pixels by their share, so the total over 255 is an
    // area: pi times 10 squared is about 314.
    int covered = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            covered += s.at(x, y).a;
    EXPECT_NEAR(covered / 255.0, 3.14159 * 100, 6);

    Surface ring(40, 40);
    stroke_circle(ring, {20, 20}, 10, 2, Color::white());
    EXPECT_EQ(ring.at(20, 20).a, 0);
    // Pixel row 11 lies 8 to 9 units above the centre, so full alpha here means the stroke extends
    // about 2 inward from the radius of 10.
    EXPECT_EQ(ring.at(20, 11).a, 255);

    // An axis-aligned square polygon fills exactly the pixels of the same rectangle.
    Surface poly(12, 12), rect(12, 12);
    Vec2 square[] = {{2, 3}, {9, 3}, {9, 8}, {2, 8}};
    fill_polygon(poly, square, {1, 0, 0, 1});
    rect.fill_rect({2, 3, 7, 5}, {1, 0, 0, 1});
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(poly.at(x, y), rect.at(x, y)) << x << "," << y;

    Surface outline(12, 12);
    stroke_polygon(outline, square, 1, Color::white());
    EXPECT_EQ(outline.at(5, 5).a, 0);
    EXPECT_GT(outline.at(5, 3).a + outline.at(5, 2).a, 0);
    // Off-surface shapes and degenerate input draw nothing and do not fault.
    Surface empty(4, 4);
    fill_circle(empty, {-50, -50}, 10, Color::white());
    fill_polygon(empty, std::span<const Vec2>(square, 2), Color::white());
    stroke_polygon(empty, {}, 3, Color::white());
    EXPECT_EQ(drawn_pixels(empty), 0);
}

TEST(MediaPng, WritesAndReadsBackThePixels) {
    Surface s(5, 3);
    s.set(0, 0, premultiply({1, 0, 0, 1}));
    s.set(4, 2, premultiply({0, 0.5f, 1, 1}));
    s.set(2, 1, premultiply({1, 1, 0, 0.5f}));
    auto path = (std::filesystem::temp_directory_path() / "snack_media_png_test.png").string();
    ASSERT_TRUE(write_png(s, path));
    Surface back = read_png(path);
    // The file goes before the size checks, whose failure would end the test and leave it behind.
    std::filesystem::remove(path);
    ASSERT_EQ(back.width(), 5);
    ASSERT_EQ(back.height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            Rgba8 a = s.at(x, y), b = back.at(x, y);
            // PNG stores straight alpha, so a premultiplied pixel is divided on writing and
            // multiplied on reading, which can shift a channel by one. Alpha is stored as it is
            // and must match exactly.
            ASSERT_NEAR(a.r, b.r, 1) << x << "," << y;
            ASSERT_NEAR(a.g, b.g, 1);
            ASSERT_NEAR(a.b, b.b, 1);
            ASSERT_EQ(a.a, b.a);
        }
}

TEST(MediaPng, UnwritableOrMissingFilesWarn) {
    log::Capture cap;
    EXPECT_FALSE(write_png(Surface(2, 2), "/nonexistent-dir/x.png"));
    EXPECT_FALSE(write_png(Surface(), "/tmp/empty.png"));
    EXPECT_TRUE(read_png("/nonexistent-dir/x.png").empty());
    EXPECT_TRUE(cap.contains("warning: cannot write /nonexistent-dir/x.png"));
    EXPECT_TRUE(cap.contains("warning: cannot read /nonexistent-dir/x.png"));
}

}  // namespace
}  // namespace engine
