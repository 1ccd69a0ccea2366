#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_pref_store.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct PrefsFile : ::testing::Test {
    fs::path dir;
    fs::path file;
    PrefsFile() {
        dir = fs::temp_directory_path() /
              ("snack-prefs-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        file = dir / "prefs.sqlite";
    }
    ~PrefsFile() override { fs::remove_all(dir); }
};

TEST(PrefStoreTest, MissingKeysReadZeroAndTypesStayApart) {
    MemoryPrefStore p;
    EXPECT_EQ(p.get_int("TotalCoin"), 0);
    EXPECT_EQ(p.get_float("Volume"), 0.0f);
    EXPECT_EQ(p.get_string("Name"), "");
    EXPECT_FALSE(p.has_key("TotalCoin"));
    p.set_int("TotalCoin", 12);
    p.set_float("Volume", 0.5f);
    EXPECT_EQ(p.get_int("TotalCoin"), 12);
    EXPECT_EQ(p.get_int("totalcoin"), 0);  // keys are case-sensitive
    EXPECT_EQ(p.get_int("Volume"), 0);     // a float key read as int gives the fallback
    EXPECT_EQ(p.get_int("Missing", 3), 3);
    p.delete_key("TotalCoin");
    EXPECT_FALSE(p.has_key("TotalCoin"));
}

TEST_F(PrefsFile, ValuesSurviveARestart) {
    {
        SqlitePrefStore p(file);
        EXPECT_TRUE(p.persistent());
        p.set_int("TotalCoin", 999999);
        p.set_float("Music", 0.25f);
        p.set_string("car3", "bought");
        p.set_int("gone", 1);
        EXPECT_TRUE(p.save());
        p.delete_key("gone");
        EXPECT_TRUE(p.save());
    }
    SqlitePrefStore p(file);
    EXPECT_EQ(p.get_int("TotalCoin"), 999999);
    EXPECT_FLOAT_EQ(p.get_float("Music"), 0.25f);
    EXPECT_EQ(p.get_string("car3"), "bought");
    EXPECT_FALSE(p.has_key("gone"));
    EXPECT_TRUE(p.moved_aside().empty());
}

TEST_F(PrefsFile, OddKeysAndValuesRoundTrip) {
    const std::string odd[] = {
        "it's",
        "\"quoted\"",
        "x'); DROP TABLE prefs; --",
        std::string("nul\0byte", 8),
        "\xff\xfe bytes",
        "Name With Spaces",
        "",
    };
    {
        SqlitePrefStore p(file);
        for (const auto& k : odd)
            p.set_string(k, k + "|value");
        ASSERT_TRUE(p.save());
    }
    SqlitePrefStore p(file);
    for (const auto& k : odd)
        EXPECT_EQ(p.get_string(k), k + "|value");
    EXPECT_EQ(p.values().size(), std::size(odd));
}

TEST_F(PrefsFile, DamagedFileIsMovedAsideAndTheGameStartsEmpty) {
    fs::create_directories(dir);
    {
        std::ofstream f(file, std::ios::binary);
        f << "this is not a database, just some bytes that used to be progress";
    }
    engine::log::Capture cap;
    SqlitePrefStore p(file);
    EXPECT_TRUE(p.persistent());
    EXPECT_EQ(p.get_int("TotalCoin"), 0);
    ASSERT_FALSE(p.moved_aside().empty());
    EXPECT_TRUE(fs::exists(p.moved_aside()));  // nothing lost: the old bytes are kept
    EXPECT_TRUE(cap.contains("moved it to"));
    p.set_int("TotalCoin", 4);
    EXPECT_TRUE(p.save());
}

TEST_F(PrefsFile, TruncatedDatabaseIsMovedAside) {
    {
        SqlitePrefStore p(file);
        for (int i = 0; i < 2000; ++i)
            p.set_string("key" + std::to_string(i), std::string(100, 'x'));
        ASSERT_TRUE(p.save());
    }
    fs::resize_file(file, fs::file_size(file) / 2 + 7);
    engine::log::Capture cap;
    SqlitePrefStore p(file);
    EXPECT_FALSE(p.moved_aside().empty());
    EXPECT_TRUE(p.values().empty());
}

TEST_F(PrefsFile, UnusableFolderRunsInMemoryWithAClearLine) {
    fs::create_directories(dir);
    fs::path blocked = dir / "file-not-folder";
    std::ofstream(blocked) << "x";
    engine::log::Capture cap;
    SqlitePrefStore p(blocked / "prefs.sqlite");
    EXPECT_FALSE(p.persistent());
    p.set_int("a", 1);
    EXPECT_EQ(p.get_int("a"), 1);
    EXPECT_FALSE(p.save());
    EXPECT_TRUE(cap.contains("memory only"));
}

}  // namespace
