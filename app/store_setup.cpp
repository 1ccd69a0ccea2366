#include "app/store_setup.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_pref_store.h"

namespace app {

std::unique_ptr<engine::PrefStore> open_store(const Options& o) {
    namespace fs = std::filesystem;
    fs::path folder =
        o.data_dir.empty() ? engine::SqlitePrefStore::default_folder() : fs::path(o.data_dir);
    fs::path file = folder / "prefs.sqlite";
    if (o.fresh) {
        // Never throw a player's progress away: the old file is kept beside the new one.
        std::error_code ec;
        if (fs::exists(file, ec)) {
            fs::path backup = file;
            backup += ".before-fresh";
            fs::remove(backup, ec);
            for (const char* side : {"-wal", "-shm"}) {
                fs::path s = file;
                s += side;
                fs::remove(
                    s, ec);  // a clean shutdown leaves none; a stale one belongs to the old file
            }
            fs::rename(file, backup, ec);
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
