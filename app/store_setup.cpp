#include "app/store_setup.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_pref_store.h"

namespace app {
namespace {
std::filesystem::path data_folder(const Options& o) {
    return o.data_dir.empty() ? engine::SqlitePrefStore::default_folder()
                              : std::filesystem::path(o.data_dir);
}
}  // namespace

std::filesystem::path raster_cache_folder(const Options& o) {
    std::filesystem::path root =
        o.cache_dir.empty() ? data_folder(o) / "cache" : std::filesystem::path(o.cache_dir);
    return root / "raster";
}

std::unique_ptr<engine::PrefStore> open_store(const Options& o) {
    namespace fs = std::filesystem;
    // The game playing itself starts from nothing each time and keeps nothing; its branches
    // (child processes) must not share one open database either.
    if (o.monkey || o.crawl) return std::make_unique<engine::MemoryPrefStore>();
    fs::path file = data_folder(o) / "prefs.sqlite";
    if (o.fresh) {
        // Never throw a player's progress away: the old file is kept beside the new one.
        std::error_code ec;
        if (fs::exists(file, ec)) {
            fs::path backup = file;
            backup += ".before-fresh";
            fs::remove(backup, ec);
            fs::rename(file, backup, ec);
            // A run that was killed leaves its last saves in the write-ahead log beside the
            // file; it goes with the file, under the name SQLite looks for beside the copy.
            for (const char* side : {"-wal", "-shm"}) {
                fs::path s = file, t = backup;
                s += side;
                t += side;
                std::error_code side_ec;
                fs::remove(t, side_ec);
                if (ec || !fs::exists(s, side_ec)) continue;  // the file stayed: so does its log
                fs::rename(s, t, side_ec);
                // Never left for the new file: SQLite would replay the old log into it.
                if (side_ec) fs::remove(s, side_ec);
            }
            if (ec) {
                SNACK_ERROR("--fresh: could not move " << file.string() << " aside ("
                                                       << ec.message()
                                                       << "); running on an empty store in memory");
                return std::make_unique<engine::MemoryPrefStore>();
            }
        }
    }
    return std::make_unique<engine::SqlitePrefStore>(file);
}

}  // namespace app
