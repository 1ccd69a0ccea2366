/*
 * Turns sprite names into surfaces in stages, each run only when the one before has no answer.
 * get() looks in rendered_, then in the disk cache under a key made from the file's bytes, and
 * only then has draw() parse and render the drawing. document() reads a file once and keeps the
 * result, failures included; parse() builds the librsvg handle from those bytes. A failure in
 * reading, parsing or rendering ends in a placeholder, and the shared warned_ set keeps it to one
 * warning per name.
 */
#include "engine/media/svg_cache.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/media/assets.h"
#include "engine/media/cairo_target.h"
#include "engine/media/placeholder.h"

namespace engine {

// What is known about one sprite file. size keeps its placeholder default until parse() succeeds,
// so it can be read whatever went wrong. Owns one reference to handle.
struct SvgCache::Document {
    std::string path;
    std::string bytes;             // the file as read
    bool readable = false;         // found and read
    bool parsed = false;           // parse() has run
    std::uint64_t key = 0;         // the disk cache's name for these bytes
    RsvgHandle* handle = nullptr;  // null when missing, broken or not parsed yet
    SpriteSize size{kPlaceholderSide, kPlaceholderSide, false};
    ~Document() {
        if (handle) g_object_unref(handle);
    }
};

namespace {

// Tries the width and height in pixels, then the view box. A drawing with neither still counts as
// found and gets 100 x 100, since it did parse and only lacks a size.
SpriteSize declared_size(RsvgHandle* h) {
    double w = 0, ht = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &ht) && w > 0 && ht > 0)
        return {static_cast<float>(w), static_cast<float>(ht), true};
    gboolean has_w = FALSE, has_h = FALSE, has_box = FALSE;
    RsvgLength lw{}, lh{};
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(h, &has_w, &lw, &has_h, &lh, &has_box, &box);
    if (has_box && box.width > 0 && box.height > 0)
        return {static_cast<float>(box.width), static_cast<float>(box.height), true};
    return {SvgCache::kPlaceholderSide, SvgCache::kPlaceholderSide, true};
}

}  // namespace

// 4096 passes and 4097 does not; zero, negative, infinite and NaN sides are refused too.
bool SvgCache::fits_side(double pixels) {
    return std::isfinite(pixels) && pixels > 0 && pixels <= kMaxSide;
}

SvgCache::SvgCache(std::string folder)
    : folder_(folder.empty() ? assets_dir() + "/sprites" : std::move(folder)) {}

// Defined here, where Document is complete, since destroying documents_ has to delete Document
// objects.
SvgCache::~SvgCache() = default;

// Ends the life of every surface get() has handed out by reference. warned_ and drawn_ are left as
// they are.
void SvgCache::clear() {
    rendered_.clear();
    documents_.clear();
}

// Reading makes the content key, which is enough to look for a picture on disk, so parsing is left
// for later. A missing file gets an entry too and is not looked for again until clear().
SvgCache::Document& SvgCache::document(std::string_view name) {
    if (auto it = documents_.find(name); it != documents_.end()) return *it->second;
    auto doc = std::make_unique<Document>();
    doc->path = folder_ + "/" + std::string(name) + ".svg";
    std::string problem;
    std::error_code ec;
    if (name.empty()) {
        problem = "a sprite with no name was asked for";
    } else if (!std::filesystem::is_regular_file(doc->path, ec)) {
        problem = "sprite \"" + std::string(name) + "\" not found (" + doc->path + ")";
    } else {
        std::ifstream in(doc->path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in.bad() && in.is_open()) {
            doc->bytes = std::move(text).str();
            doc->readable = true;
            doc->key = RasterCache::content_key(doc->bytes);
        } else {
            problem = "sprite \"" + std::string(name) + "\" could not be read (" + doc->path + ")";
        }
    }
    if (!problem.empty() && warned_.insert(std::string(name)).second)
        SNACK_WARN(problem << "; drawing a placeholder");
    return *documents_.emplace(std::string(name), std::move(doc)).first->second;
}

bool SvgCache::parse(std::string_view name, Document& doc) {
    if (doc.parsed) return doc.handle != nullptr;
    // Set before the work, so a drawing that fails is not tried again; later calls answer from
    // handle.
    doc.parsed = true;
    if (!doc.readable) return false;
    std::string problem;
    GError* err = nullptr;
    // From the bytes already read (they made the cache key), with the file as the base for
    // anything the drawing refers to.
    GInputStream* stream = g_memory_input_stream_new_from_data(
        doc.bytes.data(), static_cast<gssize>(doc.bytes.size()), nullptr);
    GFile* base = g_file_new_for_path(doc.path.c_str());
    doc.handle =
        rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &err);
    // The load is synchronous, so both objects are finished with here. The stream only borrowed
    // doc.bytes.
    g_object_unref(base);
    g_object_unref(stream);
    if (!doc.handle) {
        problem = "sprite \"" + std::string(name) + "\" could not be read (" + doc.path +
                  "): " + (err ? err->message : "unknown error");
    } else {
        doc.size = declared_size(doc.handle);
        // A drawing that claims to be enormous would make pictures no screen needs and
        // memory cannot hold; it is drawn as a placeholder instead.
        if (!fits_side(doc.size.width) || !fits_side(doc.size.height)) {
            problem = "sprite \"" + std::string(name) + "\" declares " +
                      std::to_string(doc.size.width) + " x " + std::to_string(doc.size.height) +
                      " pixels, more than " + std::to_string(kMaxSide) + " a side (" + doc.path +
                      ")";
            // Dropping the handle is what makes this and later parse() calls return false, which
            // sends draw() to the placeholder.
            g_object_unref(doc.handle);
            doc.handle = nullptr;
            doc.size = {kPlaceholderSide, kPlaceholderSide, false};
        }
    }
    if (err) g_error_free(err);
    if (!problem.empty() && warned_.insert(std::string(name)).second)
        SNACK_WARN(problem << "; drawing a placeholder");
    return doc.handle != nullptr;
}

SpriteSize SvgCache::intrinsic_size(std::string_view name) {
    Document& doc = document(name);
    // The result can be ignored: on failure doc.size still holds the placeholder size with found
    // false.
    parse(name, doc);
    return doc.size;
}

bool SvgCache::is_placeholder(std::string_view name) {
    Document& doc = document(name);
    return !parse(name, doc);
}

const Surface& SvgCache::get(std::string_view name) {
    SpriteSize s = intrinsic_size(name);
    return get(name, static_cast<int>(std::lround(s.width)),
               static_cast<int>(std::lround(s.height)));
}

Surface SvgCache::draw(std::string_view name, Document& doc, int width, int height) {
    Surface out(width, height);
    bool drawn = false;
    if (parse(name, doc)) {
        CairoTarget t(out);
        if (t.ok()) {
            // Stretch the drawing over the whole surface, as a texture is stretched over a quad.
            cairo_scale(t.context(), width / static_cast<double>(doc.size.width),
                        height / static_cast<double>(doc.size.height));
            // The viewport is in the drawing's own units, before the scale: a 50 x 100 drawing
            // asked for at 200 x 100 is scaled by 4 and 1.
            RsvgRectangle viewport{0, 0, doc.size.width, doc.size.height};
            GError* err = nullptr;
            drawn = rsvg_handle_render_document(doc.handle, t.context(), &viewport, &err);
            if (!drawn && warned_.insert(std::string(name)).second)
                SNACK_WARN("sprite \"" << name << "\" could not be drawn: "
                                       << (err ? err->message : "unknown error")
                                       << "; drawing a placeholder");
            if (err) g_error_free(err);
        }
    }
    if (!drawn) return make_placeholder(name, width, height);
    ++drawn_;
    // Only real pictures are kept: a placeholder says the file needs mending.
    disk_.store(doc.key, out);
    return out;
}

const Surface& SvgCache::get(std::string_view name, int width, int height) {
    // Clamped before the key is made, so 0 x 0 and 1 x 1 share one entry, and so do sides of 5000
    // and 4096.
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    auto key = std::make_pair(std::string(name), std::make_pair(width, height));
    if (auto it = rendered_.find(key); it != rendered_.end()) return *it->second;

    Document& doc = document(name);
    auto out = std::make_unique<Surface>();
    // An unreadable file has no content key, so the disk is not asked. Placeholders from draw() do
    // go into rendered_, so a broken sprite is not redrawn on each call.
    if (!(doc.readable && disk_.load(doc.key, width, height, *out)))
        *out = draw(name, doc, width, height);
    return *rendered_.emplace(std::move(key), std::move(out)).first->second;
}

}  // namespace engine
