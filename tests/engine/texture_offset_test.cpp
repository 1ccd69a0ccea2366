// Scrolled textures: the picture slides inside the sprite's box and wraps round.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/frame/scene_render_list.h"
#include "engine/render/sdl_frame_renderer.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

// Left half red, right half green; top half full blue, bottom half none.
bool quarters(const std::string&, int w, int h, std::vector<std::uint8_t>& rgba) {
    rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[x < w / 2 ? 0 : 1] = 255;
            p[2] = y < h / 2 ? 255 : 0;
            p[3] = 255;
        }
    return true;
}

struct TextureOffset : ::testing::Test {
    OffscreenTarget target{320, 180};
    SdlFrameRenderer renderer{target.renderer(), quarters};
    RenderList list;
    TextureOffset() {
        list.camera.world_height = 10;  // 18 px per unit
        list.camera.pw = 320;
        list.camera.ph = 180;
        list.camera.background = {0, 0, 0, 1};
    }
    // The colour at a point of the 72x72 px sprite in the middle, from its top left.
    std::uint32_t at(int x, int y) const { return target.pixel(124 + x, 54 + y) & 0xffffffu; }
    void draw(Vec2 offset, float rotation = 0) {
        RenderItem s;
        s.sprite = "backdrop";
        s.size = {4, 4};
        s.rotation = rotation;
        s.texture_offset = offset;
        list.items = {s};
        renderer.draw(list, 320, 180);
    }
};

constexpr std::uint32_t kRedBlue = 0xff00ffu, kGreenBlue = 0x00ffffu, kRed = 0xff0000u,
                        kGreen = 0x00ff00u;

TEST_F(TextureOffset, PictureSlidesAndWrapsRound) {
    ASSERT_TRUE(target.ok());
    struct Case {
        Vec2 offset;
        std::uint32_t top_left, top_right, bottom_left;
    };
    const Case cases[] = {
        {{0, 0}, kRedBlue, kGreenBlue, kRed},
        {{0.5f, 0}, kGreenBlue, kRedBlue, kGreen},   // half a width: the halves swap
        {{1.5f, 0}, kGreenBlue, kRedBlue, kGreen},   // whole turns make no difference
        {{-0.5f, 0}, kGreenBlue, kRedBlue, kGreen},  // backwards wraps the same way
        {{0.25f, 0}, kRedBlue, kRedBlue, kRed},      // a quarter: red at both edges
        {{0, 0.5f}, kRed, kGreen, kRedBlue},         // half a height: top and bottom swap
    };
    for (const Case& c : cases) {
        draw(c.offset);
        EXPECT_EQ(at(4, 4), c.top_left) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(at(67, 4), c.top_right) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(at(4, 67), c.bottom_left) << c.offset.x << "," << c.offset.y;
    }
    // A quarter scroll: green now runs from a quarter to three quarters across.
    draw({0.25f, 0});
    EXPECT_EQ(at(10, 40), kRed);
    EXPECT_EQ(at(30, 40), kGreen);
    EXPECT_EQ(at(60, 40), kRed);
}

// A turned sprite turns as one piece: half a turn with half a width of scroll looks unscrolled
// but upside down.
TEST_F(TextureOffset, TurnedPiecesStayTogether) {
    draw({0.5f, 0}, 180);
    EXPECT_EQ(at(4, 4), kRed);
    EXPECT_EQ(at(67, 4), kGreen);
    EXPECT_EQ(at(4, 67), kRedBlue);
    EXPECT_EQ(at(67, 67), kGreenBlue);
}

// The sprite renderer's offset reaches what a frame draws.
TEST_F(TextureOffset, SpriteRendererCarriesItsOffset) {
    Engine e;
    e.register_scene("S", [](Scene& s) {
        s.create("Back").add_component<SpriteRenderer>("backdrop").texture_offset = {0.3f, 0.1f};
    });
    e.start("S");
    RenderList out;
    build_render_list(e, out, 1280, 720);
    ASSERT_EQ(out.items.size(), 1u);
    EXPECT_FLOAT_EQ(out.items[0].texture_offset.x, 0.3f);
    EXPECT_FLOAT_EQ(out.items[0].texture_offset.y, 0.1f);
}

}  // namespace
