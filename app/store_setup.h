#pragma once
// Opens the player's preference store for the command-line options.

#include <memory>

#include "app/options.h"
#include "engine/core/pref_store.h"

namespace app {
std::unique_ptr<engine::PrefStore> open_store(const Options& o);
}
