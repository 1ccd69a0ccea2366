#include <gtest/gtest.h>

#include "engine/render/sdl_frame_renderer.h"

using namespace engine;

namespace {

// A raster that paints every sprite one solid colour, so pixels are easy to check.
bool solid_green(const std::string&, int w, int h, std::vector<std::uint8_t>& rgba) {
    rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i + 1] = 255;
        rgba[i + 3] = 255;
    }
    return true;
}

struct FrameRendererTest : ::testing::Test {
    OffscreenTarget target{320, 180};
    SdlFrameRenderer renderer{target.renderer(), solid_green};
    RenderList list;
    FrameRendererTest() {
        list.camera.world_height = 10;  // 18 px per unit
        list.camera.pw = 320;
        list.camera.ph = 180;
        list.camera.background = {0, 0, 1, 1};
    }
    std::uint32_t at(int x, int y) const { return target.pixel(x, y) & 0xffffffu; }
};

TEST_F(FrameRendererTest, WorldSpritesLandWhereTheCameraPutsThem) {
    ASSERT_TRUE(target.ok());
    RenderItem s;
    s.sprite = "coin";
    s.center = {2, 0};  // 36 px right of the centre
    s.size = {2, 2};
    list.items.push_back(s);
    renderer.draw(list, 320, 180);
    EXPECT_EQ(at(160 + 36, 90), 0x00ff00u);
    EXPECT_EQ(at(160 + 36 + 20, 90), 0x0000ffu);  // outside it: the camera background
    EXPECT_EQ(at(160, 90), 0x0000ffu);
}

TEST_F(FrameRendererTest, FillsTintsAndLetterbox) {
    list.camera.px = 40;  // bars left and right
    list.camera.pw = 240;
    RenderItem bar;
    bar.space = RenderSpace::screen;
    bar.sprite = "bar";
    bar.center = {160, 90};
    bar.size = {100, 20};
    bar.fill = RenderFill::horizontal;
    bar.fill_amount = 0.5f;
    bar.color = {1, 0, 1, 1};  // tint: green times magenta is black
    list.items.push_back(bar);
    RenderItem pie = bar;
    pie.center = {160, 40};
    pie.size = {40, 40};
    pie.fill = RenderFill::radial360;
    pie.fill_amount = 0.25f;  // a quarter, clockwise from the bottom: the bottom-left quarter
    pie.color = Color::white();
    list.items.push_back(pie);
    renderer.draw(list, 320, 180);
    EXPECT_EQ(at(10, 90), 0u);                // letterbox bar
    EXPECT_EQ(at(50, 10), 0x0000ffu);         // camera area
    EXPECT_EQ(at(120, 90), 0x000000u);        // the filled half, tinted
    EXPECT_EQ(at(200, 90), 0x0000ffu);        // the empty half
    EXPECT_EQ(at(150, 180 - 32), 0x00ff00u);  // pie quarter: left of centre, below it
    EXPECT_EQ(at(170, 180 - 48), 0x0000ffu);  // right of centre, above it: not filled
}

TEST_F(FrameRendererTest, TextDrawsSomething) {
    if (default_font_path().empty()) GTEST_SKIP() << "no font installed";
    RenderItem t;
    t.kind = RenderItem::Kind::text;
    t.space = RenderSpace::screen;
    t.sprite = "100%";
    t.center = {160, 90};
    t.size = {200, 40};
    t.font_size = 32;
    t.color = {1, 1, 1, 1};
    list.items.push_back(t);
    renderer.draw(list, 320, 180);
    int bright = 0;
    for (int x = 100; x < 220; ++x)
        for (int y = 70; y < 110; ++y)
            if ((at(x, y) & 0xff0000u) > 0x800000u) ++bright;
    EXPECT_GT(bright, 50);
}

}  // namespace
