/*
 * Plays out runs of the game as successive stores on one path, so what a later store reads is what
 * an earlier one really put on disk. MemoryPrefStore stands in where only the key, kind and dirty
 * rules matter. Trouble for SqlitePrefStore comes from bytes spoiled in the files, from FaultyDisk
 * faults switched on around a store, and from OtherProgram holding an SQLite lock. The question
 * that runs through the disk tests is whether a file is moved aside as damaged or left where it is
 * with its progress intact.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "faulty_disk.h"

using namespace engine;
using enginetest::FaultyDisk;
namespace fs = std::filesystem;

namespace {

// The folder is named after the running test, so different tests keep apart, but two processes
// running the same test at once would share it.
struct PrefsFile : ::testing::Test {
    fs::path dir;
    fs::path file;
    PrefsFile() {
        dir = fs::temp_directory_path() /
              ("snack-prefs-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a killed earlier run left behind. The folder is not made again here: a store
        // creates it when it opens, while a test that writes raw bytes must create it first.
        fs::remove_all(dir);
        file = dir / "prefs.sqlite";
    }
    ~PrefsFile() override { fs::remove_all(dir); }

    // A store file holding a known balance, closed again.
    void save_balance(int coins) {
        // The store is local so that its connection is closed on return. A failed ASSERT leaves
        // only this helper, and the calling test carries on.
        SqlitePrefStore p(file);
        p.set_int("TotalCoin", coins);
        ASSERT_TRUE(p.save());
    }
    // Opens a store of its own, so it sees what was committed to the file and not what a test's
    // open store holds in memory. A missing key gives 0, which is why the balances checked through
    // it are never zero.
    int balance_on_reopen() { return SqlitePrefStore(file).get_int("TotalCoin"); }
    bool anything_moved_aside() const {
        // With the error code a missing folder gives an empty listing, and so false, where the
        // plain iterator would throw.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir, ec))
            if (e.path().filename().string().find(".damaged") != std::string::npos) return true;
        return false;
    }
};

// Another program's connection to the same file, as a backup tool or a second copy of the
// game would hold one.
struct OtherProgram {
    sqlite3* db = nullptr;
    explicit OtherProgram(const fs::path& file) { sqlite3_open(file.c_str(), &db); }
    // Closing with a transaction still open rolls it back and releases the lock, so an uncommitted
    // row never reaches the file.
    ~OtherProgram() { sqlite3_close(db); }
    int run(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    // Locks the file against every other connection, readers too.
    void hold_whole_file() {
        // In write-ahead-log mode BEGIN EXCLUSIVE alone still lets readers in; exclusive locking
        // mode shuts them out too. That mode also keeps the lock after COMMIT, until the
        // connection closes.
        ASSERT_EQ(run("PRAGMA locking_mode=EXCLUSIVE"), SQLITE_OK);
        ASSERT_EQ(run("BEGIN EXCLUSIVE"), SQLITE_OK);
        // The three columns are the key, its kind (0 reads back as an int, 1 as a float) and the
        // value. The cast matters because SQLite never treats text and a blob as equal, so a plain
        // 'Other' would be a different key.
        ASSERT_EQ(run("INSERT OR REPLACE INTO prefs VALUES (CAST('Other' AS BLOB), 0, 1)"),
                  SQLITE_OK);
    }
};

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t count(const std::string& text, const std::string& needle) {
    std::size_t n = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++n;
    return n;
}

// Reading must not create a key: has_key is still false after get_int has returned the zero
// fallback.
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

TEST(PrefStoreTest, WritingBackTheSameValueLeavesNothingToSave) {
    MemoryPrefStore p;
    p.set_int("TotalCoin", 12);
    p.set_string("car", "red");
    // The first writes make the store dirty, so this save has to clear the flag before the
    // repeated writes can show anything.
    p.save();
    p.set_int("TotalCoin", 12);
    p.set_string("car", "red");
    EXPECT_FALSE(p.dirty());
    p.set_float("TotalCoin", 12.0f);  // another kind is a change
    EXPECT_TRUE(p.dirty());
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
        // The key is saved once before it is deleted, so the second save has to remove a row that
        // is already on disk. With a single save the row might simply never have been written.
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
    // Each string serves as key and as part of its value. The one with a nul is built with its
    // length, 3 + 1 + 4 = 8, because a bare literal would end at the nul. The DROP TABLE one would
    // break out of any SQL text the key was pasted into.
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
    // Seven keys in, seven out: no two were folded into one, and the empty key counts as a real
    // one.
    EXPECT_EQ(p.values().size(), std::size(odd));
}

TEST_F(PrefsFile, DamagedFileIsMovedAsideAndTheGameStartsEmpty) {
    fs::create_directories(dir);
    {
        std::ofstream f(file, std::ios::binary);
        f << "this is not a database, just some bytes that used to be progress";
    }
    // The capture has to be in place before the store is built, since the constructor does the
    // opening and logs the move.
    engine::log::Capture cap;
    SqlitePrefStore p(file);
    EXPECT_TRUE(p.persistent());
    EXPECT_EQ(p.get_int("TotalCoin"), 0);
    ASSERT_FALSE(p.moved_aside().empty());
    EXPECT_TRUE(fs::exists(p.moved_aside()));  // nothing lost: the old bytes are kept
    EXPECT_TRUE(cap.contains("moved it to"));
    // The path is free again after the move, so a new database can be started there and saved.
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
    // Half the file leaves the header in place, so it still looks like a database, but pages it
    // refers to are gone. The extra 7 bytes make the length odd, which is never a whole number of
    // pages.
    fs::resize_file(file, fs::file_size(file) / 2 + 7);
    engine::log::Capture cap;
    SqlitePrefStore p(file);
    EXPECT_FALSE(p.moved_aside().empty());
    // Keys in the surviving half are not picked up: a store never starts with part of the
    // progress.
    EXPECT_TRUE(p.values().empty());
}

TEST_F(PrefsFile, UnusableFolderRunsInMemoryWithAClearLine) {
    fs::create_directories(dir);
    fs::path blocked = dir / "file-not-folder";
    std::ofstream(blocked) << "x";
    engine::log::Capture cap;
    // A plain file stands where the folder should be, so the folder cannot be created whatever
    // rights the user has.
    SqlitePrefStore p(blocked / "prefs.sqlite");
    EXPECT_FALSE(p.persistent());
    p.set_int("a", 1);
    EXPECT_EQ(p.get_int("a"), 1);
    // Values work in memory, yet save reports false, so a caller can tell that nothing was kept.
    EXPECT_FALSE(p.save());
    EXPECT_TRUE(cap.contains("memory only"));
}

}  // namespace

namespace {

// Trouble that passes: the file is never taken for damaged, and once the trouble is gone the
// progress in it is all there.
TEST_F(PrefsFile, PassingDiskTroubleAtOpenLeavesTheFileAlone) {
    // The field reads_progress separates the two outcomes: a file that cannot be read gives 0,
    // while one that can only be read still gives its 1234.
    struct Case {
        const char* what;
        FaultyDisk::Fault fault;
        bool reads_progress;
        const char* says;
    };
    const Case cases[] = {
        {"an I/O error", FaultyDisk::Fault::read_error, false, "left as it is"},
        {"a file we may only read", FaultyDisk::Fault::read_only, true, "cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        save_balance(1234);
        {
            // Declared before the store and so destroyed after it: the fault stays in force while
            // the store closes, and is gone by the time the file is opened again below.
            enginetest::FaultyDisk disk;
            disk.fault = c.fault;
            engine::log::Capture cap;
            SqlitePrefStore p(file);
            EXPECT_TRUE(p.moved_aside().empty());
            EXPECT_EQ(p.get_int("TotalCoin"), c.reads_progress ? 1234 : 0);
            EXPECT_TRUE(cap.contains(c.says)) << cap.text();
            // 1300 lives only in this store's memory. The reopened file must still say 1234, which
            // shows that the refused save wrote nothing.
            p.set_int("TotalCoin", 1300);
            EXPECT_FALSE(p.save());
        }
        EXPECT_FALSE(anything_moved_aside());
        EXPECT_EQ(balance_on_reopen(), 1234);
    }
}

TEST_F(PrefsFile, FullDiskKeepsTheChangesSaysSoOnceAndSavesLater) {
    enginetest::FaultyDisk disk;
    SqlitePrefStore p(file);
    p.set_int("TotalCoin", 10);
    // A good save first, so the failures that follow can only come from the full disk.
    ASSERT_TRUE(p.save());
    engine::log::Capture cap;
    disk.fault = FaultyDisk::Fault::full;
    // Four failed saves in a row, 11 to 14, against the single message counted below.
    for (int coins = 11; coins <= 14; ++coins) {
        p.set_int("TotalCoin", coins);
        EXPECT_FALSE(p.save());
    }
    EXPECT_EQ(p.get_int("TotalCoin"), 14);
    EXPECT_TRUE(p.dirty());
    disk.fault = FaultyDisk::Fault::none;
    EXPECT_EQ(count(cap.text(), "could not save"), 1u) << cap.text();
    // Nothing is set again before this save: the value 14 comes from the changes the store kept
    // through the failures.
    EXPECT_TRUE(p.save());
    EXPECT_EQ(balance_on_reopen(), 14);
    EXPECT_TRUE(p.moved_aside().empty());
}

TEST_F(PrefsFile, AnotherProgramsLockIsWaitedForAndNeverTakenForDamage) {
    save_balance(500);
    {
        // Held for longer than the store waits: the run plays in memory, the file untouched.
        OtherProgram other(file);
        other.hold_whole_file();
        engine::log::Capture cap;
        // The lock is held by this same thread and cannot be released meanwhile, so the 200 ms
        // wait has to run out.
        SqlitePrefStore p(file, {.open_ms = 200, .save_ms = 20});
        EXPECT_TRUE(p.moved_aside().empty());
        EXPECT_TRUE(cap.contains("in use by another program")) << cap.text();
        EXPECT_TRUE(cap.contains("left as it is")) << cap.text();
    }
    EXPECT_FALSE(anything_moved_aside());
    EXPECT_EQ(balance_on_reopen(), 500);
    {
        // Let go while the store waits: it opens with everything in it.
        auto other = std::make_unique<OtherProgram>(file);
        other->hold_whole_file();
        // The 150 ms pause is far below the 20000 ms the store may wait, so a slow machine does
        // not make the open give up.
        std::thread let_go([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            other->run("COMMIT");
            // COMMIT alone is not enough, because exclusive locking mode keeps the lock until the
            // connection is closed.
            other.reset();
        });
        SqlitePrefStore p(file, {.open_ms = 20000, .save_ms = 20});
        // The thread uses the local variable other by reference, so it must finish before that
        // goes out of scope.
        let_go.join();
        EXPECT_TRUE(p.persistent());
        EXPECT_EQ(p.get_int("TotalCoin"), 500);
        // The other program's row is there, so the store read the file after the COMMIT and not
        // before it.
        EXPECT_EQ(p.get_int("Other"), 1);
    }
}

TEST_F(PrefsFile, ASaveThatMeetsALockTriesAgainAtTheNextSave) {
    SqlitePrefStore p(file, {.open_ms = 1000, .save_ms = 20});
    p.set_int("TotalCoin", 1);
    ASSERT_TRUE(p.save());
    OtherProgram other(file);
    // Takes the write lock without changing anything. The store is already open, so it is the
    // short save_ms wait that runs out here, not open_ms.
    ASSERT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK);
    engine::log::Capture cap;
    p.set_int("TotalCoin", 2);
    EXPECT_FALSE(p.save());
    EXPECT_TRUE(p.dirty());
    ASSERT_EQ(other.run("COMMIT"), SQLITE_OK);
    EXPECT_TRUE(p.save());
    EXPECT_EQ(balance_on_reopen(), 2);
    EXPECT_TRUE(p.moved_aside().empty());
}

TEST_F(PrefsFile, NumbersBeyondTheirRangeClampWithAWarning) {
    // Creates the file and its table, which the raw INSERT below relies on.
    save_balance(0);
    {
        OtherProgram other(file);
        // The integers lie outside -2147483648 to 2147483647, Huge is a real number in an int row,
        // and 1e300 exceeds the largest float, about 3.4e38.
        ASSERT_EQ(other.run("INSERT OR REPLACE INTO prefs VALUES"
                            " (CAST('TotalCoin' AS BLOB), 0, 99999999999),"
                            " (CAST('Debt' AS BLOB), 0, -99999999999),"
                            " (CAST('Huge' AS BLOB), 0, 1e300),"
                            " (CAST('Volume' AS BLOB), 1, 1e300)"),
                  SQLITE_OK);
    }
    engine::log::Capture cap;
    SqlitePrefStore p(file);
    EXPECT_EQ(p.get_int("TotalCoin"), INT_MAX);
    EXPECT_EQ(p.get_int("Debt"), INT_MIN);
    EXPECT_EQ(p.get_int("Huge"), INT_MAX);
    EXPECT_EQ(p.get_float("Volume"), std::numeric_limits<float>::max());
    EXPECT_TRUE(cap.contains("'TotalCoin' holds 99999999999")) << cap.text();
    EXPECT_TRUE(p.moved_aside().empty());
}

// A killed run leaves its saves in the write-ahead log beside the file. When bytes in that log
// are damaged, SQLite reads up to the damage and drops the rest without a word; the store
// keeps a copy of the log and says so.
TEST_F(PrefsFile, DamagedWriteAheadLogIsKeptAsideAndSaid) {
    const fs::path healthy = dir / "healthy", crashed = dir / "crashed";
    {
        SqlitePrefStore p(file);
        for (int coins = 1; coins <= 5; ++coins) {
            p.set_int("TotalCoin", coins);
            ASSERT_TRUE(p.save());
        }
        // The files as a killed process would leave them: the log not yet folded in.
        for (const fs::path& to : {healthy, crashed}) {
            fs::create_directories(to);
            for (const char* side : {"", "-wal"})
                fs::copy_file(file.string() + side, (to / "prefs.sqlite").string() + side);
        }
    }
    fs::path log = crashed / "prefs.sqlite-wal";
    // The log starts with a 32-byte header, then each frame has a 24-byte header and a page of at
    // least 512 bytes. This makes sure that the byte changed below, at 32 + 24 + 100 = 156, is
    // inside the first page.
    ASSERT_GT(fs::file_size(log), 32u + 24u + 512u);
    {
        std::fstream f(log, std::ios::in | std::ios::out | std::ios::binary);
        f.seekg(32 + 24 + 100);
        char c = static_cast<char>(f.get());
        // Reading moved the position on by one, and a file stream needs a seek between a read and
        // a write.
        f.seekp(32 + 24 + 100);
        // XOR with a nonzero value always changes the byte, so the frame's checksum no longer
        // fits.
        f.put(static_cast<char>(c ^ 0x5a));
    }
    {
        // The same files without the changed byte give all five saves and no kept log, so the
        // report below is due to the damage alone.
        SqlitePrefStore p(healthy / "prefs.sqlite");
        EXPECT_TRUE(p.log_kept().empty());
        EXPECT_EQ(p.get_int("TotalCoin"), 5);
    }
    engine::log::Capture cap;
    SqlitePrefStore p(crashed / "prefs.sqlite");
    ASSERT_FALSE(p.log_kept().empty());
    EXPECT_TRUE(fs::exists(p.log_kept()));
    EXPECT_TRUE(cap.contains("write-ahead log")) << cap.text();
    EXPECT_TRUE(p.persistent());
    EXPECT_TRUE(p.moved_aside().empty());
}

}  // namespace
