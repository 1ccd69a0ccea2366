#pragma once
// Pictures drawn from the drawings, kept on disk between runs: turning a drawing into pixels
// costs far more than reading the pixels back. An entry is named by the drawing's content
// hash and the picture's size, and carries a header (its key, size and a checksum of the
// pixels), so an entry that is damaged, cut short or made for other content is never used:
// it is removed and drawn again. Entries are written to a temporary file and renamed into
// place, so a reader (or another game writing the same entry at once) sees a whole entry or
// none. A folder that cannot be written leaves the game running without the cache.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/media/surface.h"

namespace engine {

class RasterCache {
  public:
    // An empty folder turns the cache off.
    explicit RasterCache(std::filesystem::path folder = {});

    bool enabled() const { return !folder_.empty(); }
    const std::filesystem::path& folder() const { return folder_; }

    // The key of a drawing's bytes (mixed with the rasteriser's version: a new librsvg may
    // draw the same file differently).
    static std::uint64_t content_key(std::string_view bytes);

    // Fills `out` from the entry for (key, width, height); false when there is no usable one.
    bool load(std::uint64_t key, int width, int height, Surface& out);
    // Writes the entry; false when it could not (a warning the first time).
    bool store(std::uint64_t key, const Surface& s);

    std::filesystem::path entry_path(std::uint64_t key, int width, int height) const;

  private:
    std::filesystem::path folder_;
    bool folder_made_ = false;
    bool write_failed_ = false;  // said once; later writes are not tried
};

}  // namespace engine
