#include "engine/prefs/sqlite_pref_store.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <system_error>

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

}  // namespace

std::filesystem::path SqlitePrefStore::default_folder() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        return std::filesystem::path(x) / "snackshack";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".local" / "share" / "snackshack";
    return std::filesystem::current_path() / "snackshack-data";
}

SqlitePrefStore::SqlitePrefStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::string why;
    if (open_and_read(why)) return;
    move_aside(why);
    values_.clear();
    if (!open_and_read(why)) {
        close();
        SNACK_ERROR("preference store " << file_.string() << " cannot be used (" << why
                                        << "); progress is kept in memory only this run");
    }
}

SqlitePrefStore::~SqlitePrefStore() {
    if (dirty()) save();
    close();
}

void SqlitePrefStore::close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePrefStore::open_and_read(std::string& why) {
    close();
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        why = db_ ? sqlite3_errmsg(db_) : "cannot open";
        close();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // A write-ahead log needs one sync per save instead of several, and a crash mid-save
    // leaves the last saved state intact.
    std::string ignored;
    exec(db_, "PRAGMA journal_mode=WAL", ignored);
    exec(db_, "PRAGMA synchronous=FULL", ignored);
    {
        Statement check(db_, "PRAGMA quick_check");
        if (!check.ok()) {
            why = sqlite3_errmsg(db_);
            return false;
        }
        if (sqlite3_step(check.get()) != SQLITE_ROW) {
            why = sqlite3_errmsg(db_);
            return false;
        }
        std::string verdict = column_bytes(check.get(), 0);
        if (verdict != "ok") {
            why = "integrity check: " + verdict;
            return false;
        }
    }
    if (!exec(db_,
              "CREATE TABLE IF NOT EXISTS prefs ("
              " key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
              why))
        return false;
    Statement read(db_, "SELECT key, kind, value FROM prefs");
    if (!read.ok()) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(read.get())) == SQLITE_ROW) {
        std::string key = column_bytes(read.get(), 0);
        switch (sqlite3_column_int(read.get(), 1)) {
            case kInt:
                load_value(std::move(key), sqlite3_column_int(read.get(), 2));
                break;
            case kFloat:
                load_value(std::move(key),
                           static_cast<float>(sqlite3_column_double(read.get(), 2)));
                break;
            case kString:
                load_value(std::move(key), column_bytes(read.get(), 2));
                break;
            default:
                SNACK_WARN("preference store: skipping a value of unknown kind");
                break;
        }
    }
    if (rc != SQLITE_DONE) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    return true;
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

bool SqlitePrefStore::save() {
    if (!dirty()) return true;
    if (!db_) return false;
    std::string why;
    if (!exec(db_, "BEGIN IMMEDIATE", why)) {
        SNACK_ERROR("preference store: save failed: " << why);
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
        SNACK_ERROR("preference store: save failed, changes kept for the next save: " << why);
        return false;
    }
    mark_saved();
    return true;
}

}  // namespace engine
