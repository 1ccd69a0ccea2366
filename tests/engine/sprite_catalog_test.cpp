/*
 * Checks two sources of a sprite's size: the width and height declared in a drawing's svg tag, and
 * a resolver that fills in a sprite when its name is first looked up. The sprite table and its
 * resolver are shared by the process, so the second test empties the table first and resets both
 * at the end.
 */
#include <gtest/gtest.h>

#include "engine/media/sprite_catalog.h"
#include "engine/media/svg_cache.h"
#include "engine/render/sprite.h"

using namespace engine;

namespace {

TEST(SpriteCatalog, DeclaredSizesOfDrawings) {
    struct Case {
        const char* svg;
        bool found;
        Vec2 size;
    };
    // Plain numbers and px lengths count, in either quote style; a viewBox alone or a percentage
    // gives no size.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="220" height="110">)", true, {220, 110}},
        {R"(<?xml version="1.0"?><svg width='32px' height='16px' viewBox="0 0 8 4">)",
         true,
         {32, 16}},
        {R"(<svg viewBox="0 0 10 10" stroke-width="3">)", false, {}},
        {R"(<svg width="50%" height="20">)", false, {}},
        {R"(not a drawing)", false, {}},
    };
    for (const Case& c : cases) {
        auto got = svg_declared_size(c.svg);
        EXPECT_EQ(got.has_value(), c.found) << c.svg;
        if (got && c.found) {
            EXPECT_EQ(*got, c.size) << c.svg;
        }
    }
}

TEST(SpriteCatalog, SpritesAreSizedWhenFirstAskedFor) {
    Sprites::clear();
    resolve_sprites_on_demand(SvgCache().folder());
    SpriteInfo coin = Sprites::find("coin");
    EXPECT_TRUE(coin.known);
    SvgCache cache;
    SpriteSize drawn = cache.intrinsic_size("coin");
    EXPECT_EQ(coin.pixel_size,
              (Vec2{drawn.width, drawn.height}));  // same as the renderer's reading
    EXPECT_FALSE(Sprites::has("no_such_drawing"));
    EXPECT_FALSE(Sprites::find("no_such_drawing").known);
    Sprites::set_resolver({});
    Sprites::clear();
}

}  // namespace
