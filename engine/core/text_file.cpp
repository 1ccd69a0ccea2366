#include "engine/core/text_file.h"

#include <fstream>
#include <system_error>

namespace engine {

std::optional<std::string> read_text_file(const std::filesystem::path& file, std::string& why,
                                          std::size_t limit) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::file_status st = fs::status(file, ec);
    if (ec || !fs::exists(st)) {
        why = "not found";
        return std::nullopt;
    }
    if (fs::is_directory(st)) {
        why = "it is a folder, not a file";
        return std::nullopt;
    }
    // Devices and pipes can be endless or never answer; only plain files are read.
    if (!fs::is_regular_file(st)) {
        why = "it is not a plain file";
        return std::nullopt;
    }
    std::uintmax_t size = fs::file_size(file, ec);
    if (!ec && size > limit) {
        why = "it is " + std::to_string(size) + " bytes, more than the " + std::to_string(limit) +
              " read";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "it cannot be opened";
        return std::nullopt;
    }
    // Read no more than the bound even if the file grows while it is read.
    std::size_t expect = ec ? limit : static_cast<std::size_t>(size);
    std::string text(expect + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        why = "reading it failed";
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    while (text.size() > expect && text.size() <= limit && in) {
        // It grew while being read: take the rest, still within the bound.
        std::size_t had = text.size();
        text.resize(limit + 1);
        in.read(text.data() + had, static_cast<std::streamsize>(text.size() - had));
        text.resize(had + static_cast<std::size_t>(in.gcount()));
        expect = limit;
    }
    if (text.size() > limit) {
        why = "it is more than the " + std::to_string(limit) + " bytes read";
        return std::nullopt;
    }
    return text;
}

}  // namespace engine
