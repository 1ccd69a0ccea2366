/*
 * Looks the assets folder up afresh on each call, so a new override takes effect at once.
 */
#include "engine/media/assets.h"

#include <filesystem>

namespace engine {

namespace {
std::string& explicit_dir() {
    static std::string dir;
    return dir;
}
}  // namespace

void set_assets_dir(std::string dir) {
    explicit_dir() = std::move(dir);
}

std::string assets_dir() {
    if (!explicit_dir().empty()) return explicit_dir();
#ifdef SNACK_SOURCE_DIR
    std::error_code ec;
    std::string source = SNACK_SOURCE_DIR "/assets";
    // With ec passed, a failed lookup counts as no directory instead of throwing.
    if (std::filesystem::is_directory(source, ec)) return source;
#endif
    return "./assets";
}

}  // namespace engine
