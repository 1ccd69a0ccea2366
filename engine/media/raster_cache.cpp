#include "engine/media/raster_cache.h"

#include <librsvg/rsvg.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr char kMagic[8] = {'S', 'N', 'K', 'R', 'A', 'S', '0', '1'};

struct Header {
    char magic[8];
    std::uint64_t key;
    std::uint32_t width, height;
    std::uint64_t checksum;
};
static_assert(sizeof(Header) == 32);

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;

std::uint64_t round(std::uint64_t h, std::uint64_t word) {
    h ^= word * kPrime2;
    h = (h << 31) | (h >> 33);
    return h * kPrime1;
}

// A checksum over the pixels, eight bytes at a time (a picture of the whole screen is read in
// a millisecond), seeded with the header's fields so a header from another entry fails too.
std::uint64_t checksum(const Header& h, const std::uint32_t* px, std::size_t count) {
    std::uint64_t sum = round(round(kPrime1, h.key), (std::uint64_t{h.width} << 32) | h.height);
    std::size_t i = 0;
    for (; i + 1 < count; i += 2)
        sum = round(sum, (std::uint64_t{px[i]} << 32) | px[i + 1]);
    if (i < count) sum = round(sum, px[i]);
    return round(sum, count);
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

RasterCache::RasterCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::uint64_t RasterCache::content_key(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a: drawings are a few kilobytes
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return round(h, (std::uint64_t{LIBRSVG_MAJOR_VERSION} << 32) |
                        (std::uint64_t{LIBRSVG_MINOR_VERSION} << 16) | LIBRSVG_MICRO_VERSION);
}

std::filesystem::path RasterCache::entry_path(std::uint64_t key, int width, int height) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.px", static_cast<unsigned long long>(key),
                  width, height);
    return folder_ / name;
}

bool RasterCache::load(std::uint64_t key, int width, int height, Surface& out) {
    if (!enabled() || width <= 0 || height <= 0) return false;
    std::filesystem::path path = entry_path(key, width, height);
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return false;
    Header h{};
    Surface s(width, height);
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    bool whole = std::fread(&h, sizeof h, 1, f.get()) == 1 &&
                 std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.key == key &&
                 h.width == static_cast<std::uint32_t>(width) &&
                 h.height == static_cast<std::uint32_t>(height) &&
                 std::fread(s.data(), sizeof(std::uint32_t), count, f.get()) == count &&
                 std::fgetc(f.get()) == EOF && checksum(h, s.data(), count) == h.checksum;
    f.reset();
    if (!whole) {
        // Damaged, cut short or written for something else: never shown, drawn again instead.
        SNACK_TRACE("raster cache: " << path.string() << " is damaged; drawing it again");
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return false;
    }
    out = std::move(s);
    return true;
}

bool RasterCache::store(std::uint64_t key, const Surface& s) {
    if (!enabled() || write_failed_ || s.empty()) return false;
    std::error_code ec;
    if (!folder_made_) {
        std::filesystem::create_directories(folder_, ec);
        folder_made_ = !ec;
    }
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.key = key;
    h.width = static_cast<std::uint32_t>(s.width());
    h.height = static_cast<std::uint32_t>(s.height());
    const std::size_t count = static_cast<std::size_t>(s.width()) * s.height();
    h.checksum = checksum(h, s.data(), count);

    // A name of its own per writer: two games drawing the same picture at once each write
    // their own file, and the rename leaves one whole entry. No sync to disk: an entry lost
    // or garbled by a power cut fails its checksum and is drawn again.
    static std::atomic<unsigned> serial{0};
    std::filesystem::path final_path = entry_path(key, s.width(), s.height());
    std::filesystem::path temp = final_path;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
    File f(std::fopen(temp.c_str(), "wb"));
    bool ok = f && std::fwrite(&h, sizeof h, 1, f.get()) == 1 &&
              std::fwrite(s.data(), sizeof(std::uint32_t), count, f.get()) == count;
    if (f && std::fclose(f.release()) != 0) ok = false;
    if (ok) {
        std::filesystem::rename(temp, final_path, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(temp, ec);
        write_failed_ = true;
        SNACK_WARN("raster cache: cannot write in " << folder_.string()
                                                    << "; drawing pictures without it");
    }
    return ok;
}

}  // namespace engine
