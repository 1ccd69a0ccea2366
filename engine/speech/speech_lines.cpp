/*
 * Parses a table of clip names and spoken words into a sorted map. load_file() hands the file's
 * text to load_text(), which takes it line by line, strips comments and spaces, warns about what
 * it cannot split and stores the rest. Loads add to the same map, so several tables can be read in
 * turn.
 */
#include "engine/speech/speech_lines.h"

#include "engine/core/log.h"
#include "engine/core/text_file.h"
#include "engine/media/assets.h"

namespace engine {
namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

std::string SpeechLines::default_file() {
    return assets_dir() + "/voice/lines.txt";
}

bool SpeechLines::load_file(const std::string& path) {
    std::string why;
    std::optional<std::string> text = read_text_file(path, why);
    if (!text) {
        SNACK_WARN("voice lines: cannot read " << path << " (" << why << ")");
        return false;
    }
    load_text(*text, path);
    return true;
}

void SpeechLines::load_text(std::string_view text, std::string_view source) {
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a final newline the rest is emptied, which ends the loop; adding 1 to npos would
        // wrap to 0 and read the same line for ever.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        line = trimmed(line);
        if (line.empty()) continue;
        // The first colon splits, so "A: Ready: go" gives the name "A" and the words "Ready: go".
        std::size_t colon = line.find(':');
        std::string_view name =
            colon == std::string_view::npos ? "" : trimmed(line.substr(0, colon));
        std::string_view words =
            colon == std::string_view::npos ? "" : trimmed(line.substr(colon + 1));
        if (name.empty() || words.empty()) {
            SNACK_WARN(source << ":" << number << ": a line is \"CLIP: words\"; skipped");
            continue;
        }
        // A name met again takes the later words.
        words_[std::string(name)] = std::string(words);
    }
}

const std::string& SpeechLines::words(std::string_view clip) const {
    // Static, so the reference returned for an unknown clip stays valid.
    static const std::string none;
    auto it = words_.find(clip);
    return it == words_.end() ? none : it->second;
}

std::vector<std::string> SpeechLines::clips() const {
    std::vector<std::string> out;
    out.reserve(words_.size());
    for (const auto& [name, w] : words_)
        out.push_back(name);
    return out;
}

}  // namespace engine
