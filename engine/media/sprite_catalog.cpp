/*
 * Feeds the sprite model with SVG sizes by two routes. The eager one walks the cache's folder and
 * takes each size from SvgCache, which parses the drawing. The lazy one installs a resolver that
 * scans the start of a file for a plain width and height, and turns to a temporary SvgCache only
 * when that scan gives nothing.
 */
#include "engine/media/sprite_catalog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/media/svg_cache.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

std::optional<float> attribute(std::string_view tag, std::string_view name) {
    // A hit counts only after a space, tab or newline and before = and a quote, so looking for
    // width passes over stroke-width="2" and goes on to the next match.
    for (std::size_t at = tag.find(name); at != std::string_view::npos;
         at = tag.find(name, at + 1)) {
        bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t');
        std::size_t eq = at + name.size();
        if (!starts || eq + 1 >= tag.size() || tag[eq] != '=' ||
            (tag[eq + 1] != '"' && tag[eq + 1] != '\''))
            continue;
        std::string value(tag.substr(eq + 2, tag.find(tag[eq + 1], eq + 2) - (eq + 2)));
        char* end = nullptr;
        float v = std::strtof(value.c_str(), &end);
        if (end == value.c_str() || !SvgCache::fits_side(v)) return std::nullopt;
        // What strtof left over must be empty or px: 64 and 64px give 64, while 50% and 10mm give
        // no size.
        std::string_view unit(end);
        if (!unit.empty() && unit != "px") return std::nullopt;
        return v;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> svg_declared_size(std::string_view text) {
    std::size_t open = text.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    std::size_t close = text.find('>', open);
    std::string_view tag =
        text.substr(open, close == std::string_view::npos ? std::string_view::npos : close - open);
    auto w = attribute(tag, "width"), h = attribute(tag, "height");
    if (!w || !h) return std::nullopt;
    return Vec2{*w, *h};
}

std::size_t define_sprites_from_folder(SvgCache& cache, float pixels_per_unit) {
    std::error_code ec;
    std::size_t n = 0;
    // With ec passed, a folder that cannot be opened gives an empty walk and a count of 0 rather
    // than an exception.
    for (const auto& entry : std::filesystem::directory_iterator(cache.folder(), ec)) {
        if (entry.path().extension() != ".svg") continue;
        std::string name = entry.path().stem().string();
        SpriteSize s = cache.intrinsic_size(name);
        if (!s.found) continue;
        Sprites::define(name, {s.width, s.height}, pixels_per_unit);
        ++n;
    }
    return n;
}

void resolve_sprites_on_demand(std::string folder, float pixels_per_unit) {
    Sprites::set_resolver(
        [folder = std::move(folder), pixels_per_unit](std::string_view name, SpriteInfo& out) {
            std::ifstream in(std::filesystem::path(folder) / (std::string(name) + ".svg"));
            if (!in) return false;
            std::string head(4096, '\0');
            in.read(head.data(), static_cast<std::streamsize>(head.size()));
            // A file shorter than 4096 bytes ends the read early; gcount() cuts off the zero bytes
            // that were never filled.
            head.resize(static_cast<std::size_t>(in.gcount()));
            std::optional<Vec2> size = svg_declared_size(head);
            if (!size) {
                // No plain width and height: ask the renderer for the drawing's own size.
                SvgCache cache(folder);
                SpriteSize s = cache.intrinsic_size(name);
                if (!s.found) return false;
                size = Vec2{s.width, s.height};
            }
            out.pixel_size = *size;
            out.pixels_per_unit = pixels_per_unit;
            return true;
        });
}

}  // namespace engine
