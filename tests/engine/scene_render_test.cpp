#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/frame/scene_render_list.h"
#include "engine/media/sprite_catalog.h"
#include "engine/media/sprite_raster.h"
#include "engine/media/svg_cache.h"
#include "engine/render/camera.h"
#include "engine/render/sdl_frame_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {

// A small real scene drawn headless: a camera, a coin sprite in the world, a UI panel.
TEST(SceneRenderTest, SpritesAndUiShowWhereTheyShould) {
    Engine e;
    Screen::set_size(320, 180);
    SvgCache svg;
    ASSERT_GT(define_sprites_from_folder(svg), 0u);
    e.register_scene("Shop", [](Scene& s) {
        GameObject& cam = s.create("Main Camera");
        cam.set_tag("MainCamera");
        cam.transform().set_position({0, 0, -10});
        auto& c = cam.add_component<Camera>();
        c.orthographic_size = 5;
        c.background = {0, 0, 1, 1};
        GameObject& coin = s.create("Coin");
        coin.transform().set_position({-4, 0, 0});
        coin.add_component<SpriteRenderer>("coin");
        GameObject& ui = s.create("Canvas");
        ui.add_component<RectTransform>();
        ui.add_component<Canvas>();
        ui.add_component<CanvasScaler>().reference_resolution = {320, 180};
        GameObject& panel = s.create("Panel", &ui.transform());
        auto& r = panel.add_component<RectTransform>();
        r.anchor_min = r.anchor_max = {1, 1};
        r.pivot = {1, 1};
        r.size_delta = {40, 20};
        panel.add_component<Image>().color = {1, 0, 0, 1};  // no sprite: a plain red panel
    });
    e.start("Shop");
    e.frame(1.0 / 60);
    RenderList list;
    build_render_list(e, list, 320, 180);
    OffscreenTarget target(320, 180);
    SdlFrameRenderer renderer(target.renderer(), svg_raster(svg));
    renderer.draw(list, 320, 180);
    auto rgb = [&](int x, int y) { return target.pixel(x, y) & 0xffffffu; };
    // 18 pixels per unit: the coin's centre is 72 px left of the middle.
    EXPECT_NE(rgb(160 - 72, 90), 0x0000ffu);
    EXPECT_EQ(rgb(160, 90), 0x0000ffu);
    EXPECT_EQ(rgb(319 - 10, 5), 0xff0000u);  // the panel in the top right corner
    EXPECT_EQ(rgb(319 - 50, 5), 0x0000ffu);
    int colours = 0;
    std::uint32_t last = 0;
    for (int x = 0; x < 320; x += 4)
        if (std::uint32_t p = rgb(x, 90); p != last) ++colours, last = p;
    EXPECT_GT(colours, 3);  // not a single-colour image
    Screen::set_size(1280, 720);
}

}  // namespace
