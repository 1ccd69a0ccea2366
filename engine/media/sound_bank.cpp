/*
 * Keeps sound descriptions by name and turns each into a clip when it is first asked for. Loading
 * runs from folder to file to text, and every accepted line ends in define(), so a later
 * definition of a name replaces an earlier one. clip() caches what it synthesises, including the
 * blip that stands in for unknown or unplayable sounds, and duration() reads that cache without
 * filling it.
 */
#include "engine/media/sound_bank.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/text_file.h"
#include "engine/media/assets.h"

namespace engine {

namespace {
std::string_view trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}
}  // namespace

std::string SoundBank::default_file() {
    return assets_dir() + "/sounds/sounds.txt";
}

std::string SoundBank::default_folder() {
    return assets_dir() + "/sounds";
}

std::size_t SoundBank::load_folder(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With ec passed in, a folder that cannot be opened yields no entries instead of throwing; the
    // warning follows after the loop.
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.path().extension() == ".txt") files.push_back(e.path());
    // Directory order is unspecified; sorting settles which file wins when two define the same
    // name.
    std::sort(files.begin(), files.end());
    std::size_t n = 0;
    // Counts files that could be read, whatever number of valid lines they held.
    for (const auto& f : files)
        n += load_file(f.string()) ? 1 : 0;
    if (ec) SNACK_WARN("sounds: cannot read the folder " << folder << ": " << ec.message());
    return n;
}

bool SoundBank::load_file(const std::string& path) {
    std::string why;
    std::optional<std::string> text = read_text_file(path, why, kMaxFileBytes);
    if (!text) {
        SNACK_WARN("cannot read sound descriptions " << path << " (" << why << ")");
        return false;
    }
    load_text(*text, path);
    return true;
}

void SoundBank::load_text(std::string_view text, std::string_view source) {
    int line_no = 0;
    std::size_t pos = 0;
    // The <= lets a last line without a newline through; the empty line it yields after a final
    // newline is skipped below.
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++line_no;
        // A comment starts with '#' at the start of a line or after a space, so sharps in
        // note names (F#5) stay part of the melody.
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                line = line.substr(0, i);
                break;
            }
        // Trimming also drops the carriage return of files with Windows line ends.
        line = trim(line);
        if (line.empty()) continue;
        // Only the first colon splits the line, so a description may contain more of them. A
        // missing colon leaves the name empty, and the check below then skips the line before
        // colon + 1 is used.
        auto colon = line.find(':');
        std::string_view name = colon == std::string_view::npos ? "" : trim(line.substr(0, colon));
        if (name.empty()) {
            SNACK_WARN(source << ":" << line_no << ": expected \"NAME: description\"");
            continue;
        }
        define(std::string(name), std::string(trim(line.substr(colon + 1))));
    }
}

void SoundBank::define(std::string name, std::string description) {
    // Without this, clip() would go on returning the sound made from the old description, or the
    // blip cached while the name was unknown. It comes before the move below, which gives the name
    // away.
    clips_.erase(name);
    descriptions_[std::move(name)] = std::move(description);
}

std::vector<std::string> SoundBank::names() const {
    std::vector<std::string> out;
    for (auto& [name, _] : descriptions_)
        out.push_back(name);
    return out;
}

const Clip& SoundBank::clip(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return *it->second;
    auto d = descriptions_.find(name);
    std::unique_ptr<Clip> c;
    if (d != descriptions_.end()) {
        c = std::make_unique<Clip>(synthesize(d->second, name));
        if (c->empty()) {
            SNACK_WARN("sound \"" << name << "\" has no playable segment; using a blip");
            *c = default_blip(name);
        }
    } else {
        // insert() reports whether the name is new to the set, so the warning is given once per
        // name.
        if (warned_.insert(std::string(name)).second) {
            if (name.empty())
                SNACK_WARN("a sound with no name was asked for; using a blip");
            else
                SNACK_WARN("unknown sound \"" << name << "\"; using a blip");
        }
        c = std::make_unique<Clip>(default_blip(name));
    }
    // The map owns each clip through a pointer, so adding other sounds does not move it.
    return *clips_.emplace(std::string(name), std::move(c)).first->second;
}

double SoundBank::duration(std::string_view name) const {
    // A clip already made gives its real length; otherwise the length is worked out from the
    // description.
    if (auto it = clips_.find(name); it != clips_.end()) return it->second->duration();
    auto d = descriptions_.find(name);
    double secs = d == descriptions_.end() ? 0 : described_seconds(d->second);
    // An unknown name, or a description that yields no time, reports the default blip's length,
    // since clip() answers such names with a blip.
    return secs > 0 ? secs : default_blip().duration();
}

}  // namespace engine
