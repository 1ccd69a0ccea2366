#include "engine/prefs/sqlite_pref_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

enum Kind { kInt = 0, kFloat = 1, kString = 2 };

// Runs a statement with no parameters and no rows; the error text on failure.
bool exec(sqlite3* db, const char* sql, std::string& why) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    why = err ? err : sqlite3_errmsg(db);
    sqlite3_free(err);
    return false;
}

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        ok_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) == SQLITE_OK;
    }
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return ok_; }
    sqlite3_stmt* get() { return s_; }
    void bind_bytes(int i, const std::string& b) {
        sqlite3_bind_blob(s_, i, b.data(), static_cast<int>(b.size()), SQLITE_STATIC);
    }
    bool run() {
        int rc = sqlite3_step(s_);
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
        return rc == SQLITE_DONE;
    }

  private:
    sqlite3_stmt* s_ = nullptr;
    bool ok_ = false;
};

std::string column_bytes(sqlite3_stmt* s, int col) {
    const void* p = sqlite3_column_blob(s, col);
    int n = sqlite3_column_bytes(s, col);
    return p ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(n))
             : std::string();
}

std::string stamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// A path as an SQLite file: URI, so that a read-only open can ask for it by parameter.
std::string file_uri(const std::filesystem::path& p, const char* query) {
    std::string out = "file:";
    for (unsigned char c : std::filesystem::absolute(p).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out + "?" + query;
}

std::uint32_t word_be(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// SQLite's running checksum over the write-ahead log: pairs of 32-bit words, read in the byte
// order the log's magic number names.
void log_checksum(const unsigned char* p, std::size_t n, bool big_endian, std::uint32_t& s1,
                  std::uint32_t& s2) {
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
        std::uint32_t a = word_be(p + i), b = word_be(p + i + 4);
        if (!big_endian) {
            a = __builtin_bswap32(a);
            b = __builtin_bswap32(b);
        }
        s1 += a + s2;
        s2 += b + s1;
    }
}

// True when saves written to the log cannot all be read back: SQLite reads the log up to the
// first frame whose checksum fails and silently drops the rest. A process killed mid-save
// leaves a failing frame only after its last commit (the save it never finished, perhaps over
// frames of an earlier, unfinished one), so what tells damage apart is a commit frame after the
// failing one that is itself whole: a save that returned and would now be lost. A bad header in
// front of whole frames is damage too.
bool log_is_damaged(const std::filesystem::path& log, std::string& why) {
    constexpr std::size_t kHeader = 32, kFrameHeader = 24;
    constexpr std::uintmax_t kLargest = 64u << 20;  // larger logs are left to SQLite
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(log, ec);
    if (ec || size <= kHeader || size > kLargest) return false;
    std::ifstream in(log, std::ios::binary);
    std::vector<unsigned char> b(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size())))
        return false;
    std::uint32_t magic = word_be(b.data());
    std::uint32_t page = word_be(b.data() + 8);
    if (page == 1) page = 65536;  // how the header writes the largest size
    bool sane_page = page >= 512 && page <= 65536 && (page & (page - 1)) == 0;
    bool big_endian = (magic & 1) != 0;
    std::uint32_t s1 = 0, s2 = 0;
    log_checksum(b.data(), 24, big_endian, s1, s2);
    bool header_ok = (magic & ~1u) == 0x377f0682u && sane_page && s1 == word_be(b.data() + 24) &&
                     s2 == word_be(b.data() + 28);
    if (!header_ok) {
        // A header that is all zeros is a log SQLite reset and never refilled.
        bool blank =
            std::all_of(b.begin(), b.begin() + kHeader, [](unsigned char c) { return c == 0; });
        if (blank || size < kHeader + kFrameHeader + 512) return false;
        why = "its header is damaged";
        return true;
    }
    const std::size_t frame = kFrameHeader + page;
    std::size_t broken = 0;
    bool seen_broken = false;
    for (std::size_t at = kHeader, n = 0; at + frame <= b.size(); at += frame, ++n) {
        const unsigned char* f = b.data() + at;
        if (word_be(f + 8) != word_be(b.data() + 16) || word_be(f + 12) != word_be(b.data() + 20))
            break;  // frames of an earlier run of the log
        log_checksum(f, 8, big_endian, s1, s2);
        log_checksum(f + kFrameHeader, page, big_endian, s1, s2);
        bool whole = s1 == word_be(f + 16) && s2 == word_be(f + 20);
        if (!whole && !seen_broken) {
            seen_broken = true;
            broken = n;
        } else if (whole && seen_broken && word_be(f + 4) != 0) {
            why = "frame " + std::to_string(broken) + " fails its checksum, with saves after it";
            return true;
        }
        // Go on from the checksum the frame carries, so the frames after a broken one are
        // still checked against each other.
        s1 = word_be(f + 16);
        s2 = word_be(f + 20);
    }
    return false;
}

}  // namespace

std::filesystem::path SqlitePrefStore::default_folder() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        return std::filesystem::path(x) / "snackshack";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".local" / "share" / "snackshack";
    return std::filesystem::current_path() / "snackshack-data";
}

SqlitePrefStore::SqlitePrefStore(std::filesystem::path file, Waits waits)
    : file_(std::move(file)), waits_(waits) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    keep_damaged_log();
    std::string why;
    Trouble t = Trouble::none;
    // SQLite waits out a lock by itself; a few kinds of lock report busy at once, so the whole
    // open is tried again until the wait is used up.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(waits_.open_ms);
    bool said_busy = false;
    for (;;) {
        t = open_and_read(file_.string(), true, why);
        if (t != Trouble::busy) break;
        if (!said_busy)
            SNACK_WARN("preference store " << file_.string()
                                           << " is in use by another program; waiting for it");
        said_busy = true;
        if (std::chrono::steady_clock::now() >= give_up) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (t == Trouble::none) {
        if (!read_only_) return;
        // Opened, but the system gave us the file for reading only.
        SNACK_ERROR(
            "preference store "
            << file_.string()
            << " cannot be written (the system gives it for reading only); playing from it, and "
               "nothing of this run can be saved");
        return;
    }
    if (t == Trouble::damage) {
        move_aside(why);
        values_.clear();
        if (open_and_read(file_.string(), true, why) == Trouble::none) return;
    } else if (std::filesystem::exists(file_, ec) && open_read_only(why, t != Trouble::busy)) {
        return;
    }
    close();
    values_.clear();
    read_only_ = false;
    SNACK_ERROR("preference store "
                << file_.string() << " cannot be used (" << why
                << "); progress is kept in memory only this run"
                << (t == Trouble::damage ? "" : ", and the file is left as it is"));
}

SqlitePrefStore::~SqlitePrefStore() {
    // The last save may wait as long as opening did: nothing is left to hold up.
    if (db_) sqlite3_busy_timeout(db_, waits_.open_ms);
    if (dirty()) save();
    close();
}

void SqlitePrefStore::close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

SqlitePrefStore::Trouble SqlitePrefStore::open_and_read(const std::string& target, bool writable,
                                                        std::string& why) {
    close();
    values_.clear();
    read_only_ = false;
    auto trouble = [&](int rc) {
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        switch (rc & 0xff) {
            case SQLITE_CORRUPT:
            case SQLITE_NOTADB:
                return Trouble::damage;
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
                return Trouble::busy;
            case SQLITE_READONLY:
            case SQLITE_CANTOPEN:
            case SQLITE_PERM:
            case SQLITE_AUTH:
                return Trouble::unwritable;
            default:
                return Trouble::passing;
        }
    };
    int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                         : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    if (int rc = sqlite3_open_v2(target.c_str(), &db_, flags, nullptr); rc != SQLITE_OK) {
        Trouble t = trouble(rc);
        close();
        return t;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, std::min(waits_.open_ms, 2000));
    auto run = [&](const char* sql) {
        char* err = nullptr;
        int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
        sqlite3_free(err);
        return rc;
    };
    if (writable) {
        // A write-ahead log commits with one append and no disk sync (synchronous=NORMAL): a
        // save costs tens of microseconds instead of a sync's milliseconds, and every save that
        // returned survives the process being killed; only a power cut can lose the last few.
        if (int rc = run("PRAGMA journal_mode=WAL"); rc != SQLITE_OK) return trouble(rc);
        if (int rc = run("PRAGMA synchronous=NORMAL"); rc != SQLITE_OK) return trouble(rc);
    }
    {
        // The full check, not quick_check: that one passes a table whose rows are out of key
        // order, where a save then misses the old row, writes a second one beside it, and the
        // next start reads the old value back. The file is a few pages, so the check is cheap.
        Statement check(db_, "PRAGMA integrity_check");
        if (!check.ok()) return trouble(sqlite3_extended_errcode(db_));
        int rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return trouble(rc);
        std::string verdict = column_bytes(check.get(), 0);
        if (verdict != "ok") {
            why = "integrity check: " + verdict;
            return Trouble::damage;
        }
    }
    bool has_table = false;
    {
        Statement find(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
        if (!find.ok()) return trouble(sqlite3_extended_errcode(db_));
        int rc = sqlite3_step(find.get());
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return trouble(rc);
        has_table = rc == SQLITE_ROW;
    }
    read_only_ = sqlite3_db_readonly(db_, "main") == 1;
    if (!has_table) {
        if (read_only_) return Trouble::none;  // nothing saved yet, and nothing can be
        if (int rc =
                run("CREATE TABLE prefs ("
                    " key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID");
            rc != SQLITE_OK)
            return trouble(rc);
    }
    Statement read(db_, "SELECT key, kind, value FROM prefs");
    if (!read.ok()) return trouble(sqlite3_extended_errcode(db_));
    int rc;
    while ((rc = sqlite3_step(read.get())) == SQLITE_ROW) {
        std::string key = column_bytes(read.get(), 0);
        switch (sqlite3_column_int(read.get(), 1)) {
            case kInt: {
                // Another program may have written a number no int holds: clamp, never wrap.
                sqlite3_int64 v = sqlite3_column_int64(read.get(), 2);
                auto held = static_cast<int>(std::clamp<sqlite3_int64>(
                    v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
                if (held != v)
                    SNACK_WARN("preference store: '" << key << "' holds " << v
                                                     << ", beyond a whole number's range; using "
                                                     << held);
                load_value(std::move(key), held);
                break;
            }
            case kFloat: {
                double v = sqlite3_column_double(read.get(), 2);
                double max = std::numeric_limits<float>::max();
                double held = std::isnan(v) ? 0.0 : std::clamp(v, -max, max);
                if (held != v)
                    SNACK_WARN("preference store: '" << key << "' holds " << v
                                                     << ", beyond a number's range; using "
                                                     << held);
                load_value(std::move(key), static_cast<float>(held));
                break;
            }
            case kString:
                load_value(std::move(key), column_bytes(read.get(), 2));
                break;
            default:
                SNACK_WARN("preference store: skipping a value of unknown kind");
                break;
        }
    }
    if (rc != SQLITE_DONE) return trouble(rc);
    sqlite3_busy_timeout(db_, waits_.save_ms);
    return Trouble::none;
}

// Reads a file that cannot be opened for writing. In a folder we may not write to, SQLite
// cannot make the files a write-ahead log reads through; the file is then read as it stands.
bool SqlitePrefStore::open_read_only(std::string& why, bool unlocked) {
    std::string first_why = why;
    for (const char* how : {"mode=ro", "immutable=1"}) {
        // Read unlocked, the file as it stands, only when no one else may be writing it.
        if (!unlocked && how[0] == 'i') break;
        if (open_and_read(file_uri(file_, how), false, why) == Trouble::none) {
            read_only_ = true;
            SNACK_ERROR("preference store " << file_.string() << " cannot be written (" << first_why
                                            << "); playing from it, and nothing of this run can "
                                               "be saved");
            return true;
        }
    }
    why = first_why;
    return false;
}

void SqlitePrefStore::keep_damaged_log() {
    std::filesystem::path log = file_;
    log += "-wal";
    std::string why;
    if (!log_is_damaged(log, why)) return;
    std::filesystem::path copy = log;
    copy += ".damaged-" + stamp();
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(copy, ec); ++n) {
        copy = log;
        copy += ".damaged-" + stamp() + "-" + std::to_string(n);
    }
    std::filesystem::copy_file(log, copy, ec);
    if (ec) {
        SNACK_ERROR("preference store: the write-ahead log "
                    << log.string() << " is damaged (" << why
                    << ") and could not be copied: " << ec.message());
        return;
    }
    log_kept_ = copy;
    SNACK_ERROR("preference store: the write-ahead log "
                << log.string() << " is damaged (" << why
                << "); the saves before the damage are read, and a copy of the log is kept at "
                << copy.string());
}

void SqlitePrefStore::move_aside(const std::string& why) {
    close();
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        SNACK_ERROR("preference store " << file_.string() << " cannot be opened: " << why);
        return;
    }
    std::filesystem::path target = file_;
    target += ".damaged-" + stamp();
    for (int n = 1; std::filesystem::exists(target, ec); ++n) {
        target = file_;
        target += ".damaged-" + stamp() + "-" + std::to_string(n);
    }
    std::filesystem::rename(file_, target, ec);
    if (ec) {
        SNACK_ERROR("preference store " << file_.string() << " is damaged (" << why
                                        << ") and could not be moved aside: " << ec.message());
        return;
    }
    for (const char* side : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path s = file_;
        s += side;
        if (std::filesystem::exists(s, ec)) {
            std::filesystem::path t = target;
            t += side;
            std::filesystem::rename(s, t, ec);
        }
    }
    moved_aside_ = target;
    SNACK_ERROR("preference store " << file_.string() << " is damaged (" << why << "); moved it to "
                                    << target.string() << " and started with empty progress");
}

void SqlitePrefStore::say_save_trouble(const std::string& why) {
    // Said once per stretch of trouble, not at every scene change while the disk stays full.
    if (trouble_said_) return;
    trouble_said_ = true;
    SNACK_ERROR("preference store: could not save (" << why
                                                     << "); the changes are kept and saved at "
                                                        "the next save");
}

bool SqlitePrefStore::save() {
    if (!dirty()) return true;
    if (!db_ || read_only_) return false;  // said once, when the store was opened
    std::string why;
    if (!exec(db_, "BEGIN IMMEDIATE", why)) {
        say_save_trouble(why);
        return false;
    }
    bool ok = true;
    if (cleared_) ok = exec(db_, "DELETE FROM prefs", why);
    if (ok && !removed_.empty()) {
        Statement del(db_, "DELETE FROM prefs WHERE key = ?1");
        ok = del.ok();
        for (auto it = removed_.begin(); ok && it != removed_.end(); ++it) {
            del.bind_bytes(1, *it);
            ok = del.run();
        }
    }
    if (ok && !changed_.empty()) {
        Statement put(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
        ok = put.ok();
        for (auto it = changed_.begin(); ok && it != changed_.end(); ++it) {
            auto v = values_.find(*it);
            if (v == values_.end()) continue;
            put.bind_bytes(1, *it);
            if (auto* i = std::get_if<int>(&v->second)) {
                sqlite3_bind_int(put.get(), 2, kInt);
                sqlite3_bind_int(put.get(), 3, *i);
            } else if (auto* f = std::get_if<float>(&v->second)) {
                sqlite3_bind_int(put.get(), 2, kFloat);
                sqlite3_bind_double(put.get(), 3, *f);
            } else {
                sqlite3_bind_int(put.get(), 2, kString);
                put.bind_bytes(3, std::get<std::string>(v->second));
            }
            ok = put.run();
        }
    }
    if (ok) ok = exec(db_, "COMMIT", why);
    if (!ok) {
        if (why.empty()) why = sqlite3_errmsg(db_);
        std::string ignored;
        exec(db_, "ROLLBACK", ignored);
        say_save_trouble(why);
        return false;
    }
    if (trouble_said_) SNACK_WARN("preference store: saved again; nothing was lost");
    trouble_said_ = false;
    mark_saved();
    return true;
}

}  // namespace engine
