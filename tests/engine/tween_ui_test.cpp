/*
 * Drives the sprite and UI tween shortcuts through a running engine and checks the fields they
 * write. The fixture starts an empty scene, and the tests then add components, start tweens and
 * step 60 frames a second. One test checks exact end values, the other that a tween stops with its
 * target.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {

struct UiTweenTest : ::testing::Test {
    Engine e;
    UiTweenTest() {
        e.register_scene("S", [](Scene&) {});
        e.start("S");
    }
    void seconds(double s) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.3 s gives 18.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i)
            e.frame(1.0 / 60);
    }
};

TEST_F(UiTweenTest, FadesFillsAndAnchoredMovesLandExactly) {
    auto& sprite = e.create_object("Coin").add_component<SpriteRenderer>("coin");
    GameObject& canvas = e.create_object("Canvas");
    canvas.add_component<RectTransform>();
    canvas.add_component<Canvas>();
    GameObject& bar = e.create_object("Bar", &canvas.transform());
    auto& rect = bar.add_component<RectTransform>();
    auto& img = bar.add_component<Image>("bar");
    img.set_fill_amount(0);

    tween::fade(sprite, 0.0f, 0.5f);
    tween::fill_amount(img, 0.75f, 0.5f).ease(Ease::Linear);
    tween::anchor_pos(rect, {100, -40}, 0.5f);
    tween::color(img, Color{1, 0, 0, 0.5f}, 0.5f);
    seconds(0.25);
    EXPECT_GT(sprite.color.a, 0.0f);
    EXPECT_NEAR(img.fill_amount(), 0.375f, 0.02f);
    // Goes to 0.55 s, past the end, where the values must hold.
    seconds(0.3);
    EXPECT_EQ(sprite.color.a, 0.0f);
    EXPECT_EQ(img.fill_amount(), 0.75f);
    EXPECT_EQ(rect.anchored_position, (Vec2{100, -40}));
    EXPECT_EQ(img.color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(UiTweenTest, DestroyedTargetStopsItsTweenSilently) {
    GameObject& o = e.create_object("Gone");
    auto& sprite = o.add_component<SpriteRenderer>("coin");
    tween::fade(sprite, 0.0f, 1.0f);
    seconds(0.1);
    e.destroy(o);
    seconds(1.0);  // ASan: the tween must not write into the freed renderer
    SUCCEED();
}

}  // namespace
