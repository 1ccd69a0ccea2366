/*
 * Checks how command-line arguments become Options. Each test hands parse_options() a list of
 * arguments and reads the result: an empty error means the list was accepted, and otherwise the
 * text has to tell what was wrong. The picture cache test goes one step further and passes the
 * parsed options to raster_cache_folder(), which works out a path from them.
 */
#include <gtest/gtest.h>

#include "app/options.h"
#include "app/store_setup.h"

using app::Options;
using app::parse_options;

namespace {

// One command line to refuse. The loop reads args[0] as the option and args[1] as its value, so a
// row needs both.
struct Refused {
    std::vector<std::string> args;
};

// A number the option cannot hold is an error for the player to see, never a quiet zero.
TEST(Options, NumbersTheOptionCannotHoldAreRefused) {
    // The rows mix values that are not finite, negative, fractional, empty or too large.
    // 18446744073709551616 is 2^64, one more than an unsigned 64-bit number holds. 1e2 is refused
    // for --frames although its value is whole, and --monkey and --crawl-seconds refuse 0, which
    // --frames, --seconds and --seed accept in the next test.
    const Refused cases[] = {
        {{"--frames", "1e30"}},
        {{"--frames", "nan"}},
        {{"--frames", "inf"}},
        {{"--frames", "2.5"}},
        {{"--frames", "-1"}},
        {{"--frames", "1e2"}},
        {{"--frames", "99999999999999999999"}},
        {{"--frames", ""}},
        {{"--seconds", "inf"}},
        {{"--seconds", "nan"}},
        {{"--seconds", "1e300"}},
        {{"--seconds", "-0.5"}},
        {{"--seconds", "1e400"}},
        {{"--at", "nan"}},
        {{"--at", "1e300"}},
        {{"--at", "-inf"}},
        {{"--seed", "nan"}},
        {{"--seed", "inf"}},
        {{"--seed", "1e30"}},
        {{"--seed", "-1"}},
        {{"--seed", "4.5"}},
        {{"--seed", "18446744073709551616"}},
        {{"--monkey", "0"}},
        {{"--monkey", "nan"}},
        {{"--monkey", "1e3"}},
        {{"--crawl-seconds", "0"}},
        {{"--crawl-seconds", "inf"}},
    };
    for (const Refused& c : cases) {
        Options o = parse_options(c.args);
        EXPECT_FALSE(o.error.empty()) << c.args[0] << " " << c.args[1];
        EXPECT_NE(o.error.find(c.args[0]), std::string::npos) << o.error;
    }
}

TEST(Options, NumbersAtTheEdgesOfTheirTypeAreKept) {
    // These are 2^63 - 1 and 2^64 - 1, the largest signed and unsigned 64-bit values. Parsing them
    // through a double would round them up to the next power of two and lose the exact match.
    Options o = parse_options(
        {"--frames", "9223372036854775807", "--seed", "18446744073709551615", "--at", "2.5"});
    // Stops the test on an error, before the lines below dereference values that may not have been
    // set.
    ASSERT_TRUE(o.error.empty()) << o.error;
    EXPECT_EQ(*o.frames, 9223372036854775807LL);
    EXPECT_EQ(*o.seed, 18446744073709551615ULL);
    EXPECT_DOUBLE_EQ(o.at, 2.5);

    // Zero has to arrive as a given value, distinct from an option left out.
    o = parse_options({"--seconds", "0", "--frames", "0", "--seed", "0"});
    ASSERT_TRUE(o.error.empty()) << o.error;
    EXPECT_EQ(*o.frames, 0);
    EXPECT_EQ(*o.seed, 0u);
    EXPECT_DOUBLE_EQ(*o.seconds, 0.0);

    o = parse_options({"--seconds", "12.75"});
    ASSERT_TRUE(o.error.empty()) << o.error;
    EXPECT_DOUBLE_EQ(*o.seconds, 12.75);
}

}  // namespace

namespace {

// The tools that play by themselves take their own lists and run alone.
TEST(Options, PlayingToolsReadTheirListsAndRunAlone) {
    // The doubled comma makes an empty entry, which is dropped, while the space inside a name is
    // kept. headless comes out true although no argument asks for it.
    Options o = parse_options({"--crawl", "--crawl-allow-known", "ShopScene,,Weapons 2D"});
    ASSERT_TRUE(o.error.empty()) << o.error;
    EXPECT_TRUE(o.crawl);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.crawl_allow_known, (std::vector<std::string>{"ShopScene", "Weapons 2D"}));
    o = parse_options({"--monkey", "300", "--crawl"});
    EXPECT_NE(o.error.find("choose one"), std::string::npos) << o.error;
}

// Pictures are kept beside the progress (never inside a folder --fresh clears), or where the
// test command points every run, so parallel scenarios share one cache.
TEST(Options, ThePictureCacheSitsBesideTheStoreUnlessToldWhere) {
    struct Case {
        std::vector<std::string> args;
        std::string folder;
    };
    const Case cases[] = {
        {{"--data-dir", "/tmp/d"}, "/tmp/d/cache/raster"},
        {{"--data-dir", "/tmp/d", "--fresh"}, "/tmp/d/cache/raster"},
        {{"--data-dir", "/tmp/d", "--cache-dir", "/tmp/shared"}, "/tmp/shared/raster"},
    };
    for (const Case& c : cases) {
        Options o = parse_options(c.args);
        ASSERT_TRUE(o.error.empty()) << o.error;
        EXPECT_EQ(app::raster_cache_folder(o).string(), c.folder);
    }
    // An option that ends the list without its value is an error too.
    EXPECT_FALSE(parse_options({"--cache-dir"}).error.empty());
}

}  // namespace
