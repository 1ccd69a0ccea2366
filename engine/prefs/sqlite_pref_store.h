#pragma once
// The preference store kept in an SQLite file: one table, one transaction per save, every
// key and value passed as a bound parameter.
//
// Only a file that is not a database or fails its integrity check is damage, moved aside so
// the game starts fresh. Everything else is passing trouble and never costs the player their
// progress: a lock held by another program is waited for, a full disk or an I/O error on a
// save keeps the changes for the next save, and a file that cannot be written is read and
// played from without saving.

#include <filesystem>
#include <string>

#include "engine/core/pref_store.h"

struct sqlite3;

namespace engine {

class SqlitePrefStore final : public PrefStore {
  public:
    struct Waits {
        // How long opening waits for another program to let go of the file.
        int open_ms = 8000;
        // How long a save in play waits for a lock before it leaves the changes for the next
        // save; a save must not hold up the frame.
        int save_ms = 100;
    };

    explicit SqlitePrefStore(std::filesystem::path file) : SqlitePrefStore(std::move(file), {}) {}
    SqlitePrefStore(std::filesystem::path file, Waits waits);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    bool save() override;
    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file was moved, empty if none was.
    const std::filesystem::path& moved_aside() const { return moved_aside_; }
    // Where a copy of a damaged write-ahead log was kept, empty if none was.
    const std::filesystem::path& log_kept() const { return log_kept_; }
    // The values came from the file (false: this run is kept in memory only).
    bool persistent() const { return db_ != nullptr; }
    // The file could be read but not written: nothing of this run is saved.
    bool read_only() const { return read_only_; }

    // The standard data folder: $XDG_DATA_HOME/snackshack, else ~/.local/share/snackshack.
    static std::filesystem::path default_folder();

  private:
    enum class Trouble { none, damage, busy, unwritable, passing };
    Trouble open_and_read(const std::string& target, bool writable, std::string& why);
    bool open_read_only(std::string& why, bool unlocked);
    void close();
    void move_aside(const std::string& why);
    void keep_damaged_log();
    void say_save_trouble(const std::string& why);

    std::filesystem::path file_;
    std::filesystem::path moved_aside_;
    std::filesystem::path log_kept_;
    Waits waits_;
    sqlite3* db_ = nullptr;
    bool read_only_ = false;
    bool trouble_said_ = false;
};

}  // namespace engine
