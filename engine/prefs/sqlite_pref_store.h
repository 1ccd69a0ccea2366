#pragma once
// The preference store kept in an SQLite file: one table, one transaction per save, every
// key and value passed as a bound parameter.

#include <filesystem>
#include <string>

#include "engine/core/pref_store.h"

struct sqlite3;

namespace engine {

class SqlitePrefStore final : public PrefStore {
  public:
    // Opens (or creates) the file and reads it. A damaged or unreadable file is moved aside
    // with an error line and the store starts empty; if even that fails the store runs in
    // memory and says so.
    explicit SqlitePrefStore(std::filesystem::path file);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    bool save() override;
    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file was moved, empty if none was.
    const std::filesystem::path& moved_aside() const { return moved_aside_; }
    bool persistent() const { return db_ != nullptr; }

    // The standard data folder: $XDG_DATA_HOME/snackshack, else ~/.local/share/snackshack.
    static std::filesystem::path default_folder();

  private:
    bool open_and_read(std::string& why);
    void close();
    void move_aside(const std::string& why);

    std::filesystem::path file_;
    std::filesystem::path moved_aside_;
    sqlite3* db_ = nullptr;
};

}  // namespace engine
