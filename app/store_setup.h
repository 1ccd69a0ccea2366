#pragma once
// Opens the player's preference store for the command-line options.

#include <filesystem>
#include <memory>

#include "app/options.h"
#include "engine/core/pref_store.h"

namespace app {
std::unique_ptr<engine::PrefStore> open_store(const Options& o);
// Where drawn pictures are kept between runs: "raster" in --cache-dir, else in the "cache"
// folder beside the store. It holds no progress, so --fresh leaves it.
std::filesystem::path raster_cache_folder(const Options& o);
}  // namespace app
