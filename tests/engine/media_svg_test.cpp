/*
 * Renders SVG sprites through SvgCache and checks sizes, pixels, the reuse of rendered surfaces
 * and the magenta and black placeholder shown for a sprite that cannot be drawn. Some tests read
 * the project's own sprite folder, others write sprites into a temporary one and point a cache at
 * it. A log::Capture in scope collects the log, from which warnings are counted. The assets folder
 * is a process-wide setting, so the test that changes it puts it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/media/assets.h"
#include "engine/media/sprite_raster.h"
#include "engine/media/svg_cache.h"

namespace engine {
namespace {

int warnings(const log::Capture& cap) {
    int n = 0;
    // The ++at steps past the start of the last match; without it find would return the same spot
    // forever.
    for (std::size_t at = 0; (at = cap.text().find("warning: ", at)) != std::string::npos; ++at)
        ++n;
    return n;
}

double opaque_share(const Surface& s) {
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            n += s.at(x, y).a > 128;
    return static_cast<double>(n) / (s.width() * s.height());
}

bool has_placeholder_colours(const Surface& s) {
    bool magenta = false, black = false;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            Rgba8 p = s.at(x, y);
            magenta |= p == Rgba8{255, 0, 255, 255};
            black |= p == Rgba8{0, 0, 0, 255};
        }
    return magenta && black;
}

// A folder of sprites made for one test, removed afterwards.
class MediaSvgFolder : public testing::Test {
  protected:
    void SetUp() override {
        // The test's name in the path keeps fixture tests that run at once in separate processes
        // out of each other's folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("snack_media_svg_" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a cache reads it.
        std::ofstream(dir_ / (name + ".svg")) << text;
    }
    std::string folder() const { return dir_.string(); }
    std::filesystem::path dir_;
};

TEST(MediaSvg, RendersAtTwoSizesAndCachesEach) {
    SvgCache cache;  // the game's own sprite folder
    log::Capture cap;
    SpriteSize size = cache.intrinsic_size("coin");
    EXPECT_TRUE(size.found);
    EXPECT_FLOAT_EQ(size.width, 128);
    EXPECT_FLOAT_EQ(size.height, 128);

    const Surface& small = cache.get("coin", 32, 32);
    const Surface& wide = cache.get("coin", 100, 50);
    EXPECT_EQ(small.width(), 32);
    EXPECT_EQ(wide.width(), 100);
    EXPECT_EQ(wide.height(), 50);
    // A round coin covers most of its square, and none of its corners.
    EXPECT_GT(opaque_share(small), 0.6);
    // An ellipse filling its box covers pi / 4, about 0.785, of it at any stretch, so the bound of
    // 0.6 fits both sizes.
    EXPECT_GT(opaque_share(wide), 0.6);
    EXPECT_EQ(small.at(0, 0).a, 0);
    EXPECT_FALSE(has_placeholder_colours(small));
    EXPECT_EQ(cache.rendered_count(), 2u);
    // The same address means the surface was reused, and that references handed out earlier stay
    // valid when other sizes are added.
    EXPECT_EQ(&cache.get("coin", 32, 32), &small);
    EXPECT_EQ(cache.rendered_count(), 2u);
    EXPECT_EQ(cache.get("coin").width(), 128);
    EXPECT_EQ(warnings(cap), 0) << cap.text();
}

TEST(MediaSvg, EveryStarterSpriteDrawsWithoutPlaceholder) {
    SvgCache cache;
    log::Capture cap;
    for (const char* name :
         {"coin", "star", "burger_bun_top", "burger_bun_bottom", "button_play", "button_home",
          "button_next", "button_sound_on", "button_sound_off", "panel"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(cache.is_placeholder(name));
        EXPECT_GT(opaque_share(cache.get(name, 64, 48)), 0.2);
    }
    EXPECT_EQ(warnings(cap), 0) << cap.text();
}

TEST_F(MediaSvgFolder, MissingOrBrokenSpriteGivesPlaceholderAndOneWarning) {
    write("broken", "<svg xmlns='http://www.w3.org/2000/svg'><rect");
    SvgCache cache(folder());
    for (const char* name : {"no_such_sprite", "broken"}) {
        SCOPED_TRACE(name);
        // A new capture per name keeps the counts apart. The four cache calls below may give one
        // warning in total, so the cache has to remember the failure.
        log::Capture cap;
        const Surface& a = cache.get(name, 80, 40);
        const Surface& b = cache.get(name, 30, 30);
        EXPECT_EQ(a.width(), 80);
        EXPECT_EQ(a.height(), 40);
        EXPECT_TRUE(has_placeholder_colours(a));
        EXPECT_TRUE(has_placeholder_colours(b));
        EXPECT_TRUE(cache.is_placeholder(name));
        EXPECT_FALSE(cache.intrinsic_size(name).found);
        EXPECT_EQ(warnings(cap), 1) << cap.text();
        EXPECT_TRUE(cap.contains(name));
    }
}

TEST_F(MediaSvgFolder, SizeComesFromViewBoxAndRequestsAreClamped) {
    write("boxed",
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 20'>"
          "<rect width='40' height='20' fill='#f00'/></svg>");
    SvgCache cache(folder());
    SpriteSize s = cache.intrinsic_size("boxed");
    EXPECT_TRUE(s.found);
    EXPECT_FLOAT_EQ(s.width, 40);
    EXPECT_FLOAT_EQ(s.height, 20);
    // Stretched to fill whatever size is asked for.
    const Surface& tall = cache.get("boxed", 10, 30);
    // Keeping the 2:1 shape would fit a 10x5 picture into the 10x30 surface and leave both of
    // these corners clear.
    EXPECT_EQ(tall.at(0, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(tall.at(9, 29), (Rgba8{255, 0, 0, 255}));
    const Surface& tiny = cache.get("boxed", -5, 0);
    EXPECT_EQ(tiny.width(), 1);
    EXPECT_EQ(tiny.height(), 1);
    EXPECT_EQ(cache.get("boxed", 99999, 2).width(), SvgCache::kMaxSide);
}

TEST_F(MediaSvgFolder, RasterAdapterGivesStraightRgba) {
    write("half",
          "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
          "<rect width='4' height='4' fill='#ff8000' fill-opacity='0.5'/></svg>");
    SvgCache cache(folder());
    auto raster = svg_raster(cache);
    auto size = svg_size(cache);
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(raster("half", 4, 4, rgba));
    ASSERT_EQ(rgba.size(), 64u);
    // Premultiplied output would give about 128, 64, 0, 128 here; straight output keeps red at 255
    // and green at 128 and carries the half in alpha alone.
    EXPECT_NEAR(rgba[0], 255, 1);
    EXPECT_NEAR(rgba[1], 128, 2);
    EXPECT_EQ(rgba[2], 0);
    EXPECT_NEAR(rgba[3], 128, 1);
    int w = 0, h = 0;
    EXPECT_TRUE(size("half", w, h));
    EXPECT_EQ(w, 4);
    log::Capture cap;
    EXPECT_TRUE(raster("gone", 8, 8, rgba));  // the placeholder still shows
    // The raster function succeeds even for a missing sprite, so the size function is the one that
    // tells a caller it is missing.
    EXPECT_FALSE(size("gone", w, h));
}

TEST(MediaAssets, ExplicitFolderWinsOverTheSourceTree) {
    EXPECT_EQ(assets_dir(), std::string(SNACK_SOURCE_DIR) + "/assets");
    set_assets_dir("/somewhere/else");
    EXPECT_EQ(assets_dir(), "/somewhere/else");
    EXPECT_EQ(SvgCache().folder(), "/somewhere/else/sprites");
    // Undoes the override; otherwise a default SvgCache made later in the same process would look
    // under /somewhere/else.
    set_assets_dir("");
    EXPECT_EQ(assets_dir(), std::string(SNACK_SOURCE_DIR) + "/assets");
}

}  // namespace
}  // namespace engine
