#pragma once
// SVG sprites by name, rendered once per pixel size and kept. The window backend asks for a
// sprite at the size it will draw it and uploads the surface it gets back; a missing or
// broken file yields a placeholder surface and one warning line per name. With a disk cache
// a picture drawn in an earlier run is read back instead of drawn, and the drawing itself is
// only parsed when a picture of it has to be drawn.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/media/raster_cache.h"
#include "engine/media/surface.h"

namespace engine {

struct SpriteSize {
    float width = 0, height = 0;
    bool found = false;  // false: no usable file; the size is the placeholder's default
};

class SvgCache {
  public:
    static constexpr int kMaxSide = 4096;
    static constexpr float kPlaceholderSide = 100;
    // A drawing declaring more than kMaxSide pixels a side (or no finite size) is refused with
    // a warning and drawn as a placeholder.
    static bool fits_side(double pixels);

    // Sprites are read from `folder`/NAME.svg; empty means assets_dir() + "/sprites".
    explicit SvgCache(std::string folder = {});
    ~SvgCache();
    SvgCache(const SvgCache&) = delete;
    SvgCache& operator=(const SvgCache&) = delete;

    const std::string& folder() const { return folder_; }
    // Keeps drawn pictures in `dir` across runs (empty: no disk cache).
    void use_disk_cache(std::filesystem::path dir) { disk_ = RasterCache(std::move(dir)); }
    const RasterCache& disk_cache() const { return disk_; }

    // The size the drawing declares (its width/height, else its view box).
    SpriteSize intrinsic_size(std::string_view name);
    // The sprite stretched to fill width x height pixels (each clamped to 1..kMaxSide).
    // The reference stays valid until clear() or the cache's end.
    const Surface& get(std::string_view name, int width, int height);
    // At its intrinsic size, rounded to whole pixels.
    const Surface& get(std::string_view name);
    bool is_placeholder(std::string_view name);

    std::size_t rendered_count() const { return rendered_.size(); }
    // Pictures drawn from a drawing (not read back from the disk cache), placeholders aside.
    std::size_t drawn_count() const { return drawn_; }
    // Drops rendered surfaces and parsed files (a new run re-reads them); warnings stay said.
    void clear();

  private:
    struct Document;
    Document& document(std::string_view name);
    // Parses the drawing on first need; false when it cannot be drawn.
    bool parse(std::string_view name, Document& doc);
    Surface draw(std::string_view name, Document& doc, int width, int height);

    std::string folder_;
    RasterCache disk_;
    std::map<std::string, std::unique_ptr<Document>, std::less<>> documents_;
    std::map<std::pair<std::string, std::pair<int, int>>, std::unique_ptr<Surface>> rendered_;
    std::set<std::string, std::less<>> warned_;
    std::size_t drawn_ = 0;
};

}  // namespace engine
