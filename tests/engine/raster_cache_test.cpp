/*
 * Checks the pictures SvgCache keeps on disk between runs of the game. A run is one SvgCache
 * object with nothing in memory, so drawn_count tells where a picture came from: 0 means it was
 * read back, 1 means it was drawn. The tests spoil, outdate or block the files between two such
 * runs and then compare pixels, the count and the folder's contents. The last test goes below
 * SvgCache and has several RasterCache objects store and load one key at the same time.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/media/raster_cache.h"
#include "engine/media/svg_cache.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The two drawings have the same shape, size and text length and differ only in the fill, so a
// stale picture can be told only by the content of the drawing.
constexpr const char* kRed =
    "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
    "<rect width='20' height='10' fill='#f00'/></svg>";
constexpr const char* kBlue =
    "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
    "<rect width='20' height='10' fill='#00f'/></svg>";
constexpr Rgba8 kRedPixel{255, 0, 0, 255};
constexpr Rgba8 kBluePixel{0, 0, 255, 255};

// A sprite folder and a cache folder of one test's own; each SvgCache made here is what one
// run of the game would have.
class RasterCacheTest : public testing::Test {
  protected:
    // The process id is part of the folder name, so parallel runs of the same test do not delete
    // each other's files.
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("snack_raster_cache_" +
                 std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                 std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "sprites");
        sprite(kRed);
    }
    void TearDown() override {
        std::error_code ec;
        // One test takes away the right to write here. Without giving it back, files inside could
        // not be deleted. The error code covers tests in which the folder never came to exist.
        fs::permissions(cache_dir(), fs::perms::owner_all, ec);
        fs::remove_all(root_);
    }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // cache reads it.
    void sprite(const char* text) { std::ofstream(root_ / "sprites" / "card.svg") << text; }
    fs::path cache_dir() const { return root_ / "cache" / "raster"; }
    std::unique_ptr<SvgCache> run(fs::path cache) {
        auto c = std::make_unique<SvgCache>((root_ / "sprites").string());
        c->use_disk_cache(std::move(cache));
        return c;
    }
    // Lists everything in the folder, whatever its name, so a leftover temporary file would show
    // up in the counts. A folder that does not exist gives an empty list.
    std::vector<fs::path> entries() const {
        std::vector<fs::path> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(cache_dir(), ec))
            out.push_back(e.path());
        return out;
    }
    fs::path root_;
};

TEST_F(RasterCacheTest, ANextRunReadsThePictureBackInsteadOfDrawingIt) {
    auto first = run(cache_dir());
    EXPECT_EQ(first->get("card", 40, 20).at(5, 5), kRedPixel);
    EXPECT_EQ(first->drawn_count(), 1u);
    ASSERT_EQ(entries().size(), 1u);  // one whole entry, no temporary file left over

    auto second = run(cache_dir());
    const Surface& back = second->get("card", 40, 20);
    EXPECT_EQ(second->drawn_count(), 0u);
    EXPECT_EQ(back.width(), 40);
    // The last pixel of a 40 by 20 picture: the entry was read to its end.
    EXPECT_EQ(back.at(39, 19), kRedPixel);
    // Another size is another picture.
    second->get("card", 10, 5);
    EXPECT_EQ(second->drawn_count(), 1u);
    EXPECT_EQ(entries().size(), 2u);
}

TEST_F(RasterCacheTest, ADamagedEntryIsNeverShownAndIsDrawnAgain) {
    struct Damage {
        const char* what;
        void (*spoil)(const fs::path&);
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in Damage.
    const Damage cases[] = {
        {"a pixel changed",
         [](const fs::path& p) {
             // Opening for both reading and writing keeps the contents; opening for writing alone
             // would empty the file.
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(40);
             f.put('\x12');
         }},
        {"cut short", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) - 7); }},
        {"cut inside the header", [](const fs::path& p) { fs::resize_file(p, 12); }},
        {"empty", [](const fs::path& p) { fs::resize_file(p, 0); }},
        {"bytes added", [](const fs::path& p) { std::ofstream(p, std::ios::app) << "xx"; }},
        {"another entry's file under its name",
         [](const fs::path& p) {
             // Puts a well-formed entry of the same 40 by 20 size, stored under key 1234, in place
             // of the real one. Its length and contents are in order, so it has to be refused for
             // belonging to another key.
             RasterCache other(p.parent_path() / "other");
             Surface s(40, 20);
             s.clear({0, 1, 0, 1});
             other.store(1234, s);
             fs::rename(other.entry_path(1234, 40, 20), p);
         }},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        fs::remove_all(cache_dir());
        run(cache_dir())->get("card", 40, 20);
        // Exactly one file, so the front entry spoiled next is certain to be the card.
        ASSERT_EQ(entries().size(), 1u);
        d.spoil(entries().front());

        auto next = run(cache_dir());
        const Surface& s = next->get("card", 40, 20);
        EXPECT_EQ(next->drawn_count(), 1u);
        EXPECT_EQ(s.at(5, 5), kRedPixel);
        EXPECT_EQ(s.at(39, 19), kRedPixel);
        // Mended on the way: the run after that reads it back again.
        auto after = run(cache_dir());
        EXPECT_EQ(after->get("card", 40, 20).at(20, 10), kRedPixel);
        EXPECT_EQ(after->drawn_count(), 0u);
    }
}

TEST_F(RasterCacheTest, AChangedDrawingIsDrawnAfreshNotTakenFromTheCache) {
    run(cache_dir())->get("card", 40, 20);
    // The name and the requested size stay the same and the red entry is still on disk, so only
    // the changed text can lead to a new drawing.
    sprite(kBlue);
    auto next = run(cache_dir());
    EXPECT_EQ(next->get("card", 40, 20).at(5, 5), kBluePixel);
    EXPECT_EQ(next->drawn_count(), 1u);
}

TEST_F(RasterCacheTest, AFolderThatCannotBeWrittenLeavesTheGameDrawingWithoutIt) {
    std::ofstream(root_ / "a_file") << "not a folder";
    struct Case {
        const char* what;
        fs::path folder;
        bool make_read_only;
    };
    const Case cases[] = {
        {"under a file", root_ / "a_file" / "raster", false},
        {"a read-only folder", cache_dir(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.make_read_only) {
            fs::create_directories(c.folder);
            fs::permissions(c.folder, fs::perms::owner_read | fs::perms::owner_exec);
            // Permission bits do not stop root, so the case would prove nothing there and is
            // skipped.
            if (::access(c.folder.c_str(), W_OK) == 0) continue;  // root writes anyway
        }
        log::Capture cap;
        auto game = run(c.folder);
        EXPECT_EQ(game->get("card", 40, 20).at(5, 5), kRedPixel);
        // A second size means a second picture that cannot be stored, which gives the message a
        // chance to appear twice.
        EXPECT_EQ(game->get("card", 30, 30).at(5, 5), kRedPixel);
        EXPECT_EQ(game->drawn_count(), 2u);
        EXPECT_TRUE(cap.contains("raster cache: cannot write in")) << cap.text();
        // The first and last occurrence being at the same place means there is just one; the check
        // above rules out that both are simply not found.
        EXPECT_EQ(cap.text().find("raster cache"), cap.text().rfind("raster cache"))
            << "said once: " << cap.text();
    }
}

TEST_F(RasterCacheTest, PlaceholdersAreNotKept) {
    log::Capture cap;
    run(cache_dir())->get("no_such_sprite", 40, 20);
    // The text breaks off inside a tag, so the file exists but cannot be drawn, unlike the missing
    // sprite above.
    std::ofstream(root_ / "sprites" / "broken.svg") << "<svg xmlns='http://www.w3.org/2000/svg'><r";
    run(cache_dir())->get("broken", 40, 20);
    EXPECT_TRUE(entries().empty());
}

// Parallel test runs share one cache: games writing the same entry at once while others read
// it. A reader sees the whole picture or nothing, never a part.
TEST_F(RasterCacheTest, WritersOfTheSameEntryAtOnceLeaveItWhole) {
    Surface picture(64, 64);
    // Colours follow the position, up to 63 * 4 = 252, which still fits a byte. No two pixels are
    // alike, so a missing or shifted part cannot go unnoticed.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.set(
                x, y, {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 7, 255});
    constexpr std::uint64_t kKey = 0xfeed;
    std::atomic<int> torn{0}, read{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // Each thread has its own cache object, as separate games would, so they share nothing
            // but the folder.
            RasterCache cache(cache_dir());
            for (int i = 0; i < 50; ++i) {
                ASSERT_TRUE(cache.store(kKey, picture));
                Surface back;
                // A load that finds nothing is allowed and not counted; only a picture that loads
                // and differs is torn.
                if (!cache.load(kKey, 64, 64, back)) continue;
                ++read;
                if (!std::equal(back.data(), back.data() + 64 * 64, picture.data())) ++torn;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(torn.load(), 0);
    // Without this, zero torn pictures would also be the result if no load had ever succeeded.
    EXPECT_GT(read.load(), 0);
    // 4 threads with 50 stores each end in a single file, with no temporary ones left.
    EXPECT_EQ(entries().size(), 1u);
}

}  // namespace
}  // namespace engine
