/*
 * Turns key = value text into a lookup table. The load function reads a file and hands its text to
 * parse, and an unreadable file gives an empty table, so callers need no error path. Lookups of a
 * missing key through get warn once per key and return an empty string.
 */
#include "engine/services/settings.h"

#include "engine/core/log.h"
#include "engine/core/text_file.h"

namespace engine {
namespace {

std::string_view trim(std::string_view s) {
    const char* space = " \t\r\n";
    auto b = s.find_first_not_of(space);
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(space);
    // Both ends are inclusive, hence the + 1: in " a b " b is 1 and e is 3, giving 3 characters.
    return s.substr(b, e - b + 1);
}

}  // namespace

Settings Settings::parse(std::string_view text, std::string_view source) {
    Settings out;
    out.source_ = std::string(source);
    int line_no = 0;
    while (!text.empty()) {
        auto nl = text.find('\n');
        std::string_view line = trim(text.substr(0, nl));
        // A last line without a newline leaves the text empty, which ends the loop.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++line_no;
        // Section headers are skipped like remarks, so a key means the same under any section.
        if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
        // Only the first = splits the line, so "k = a=b" gives the value "a=b".
        auto eq = line.find('=');
        std::string_view key = eq == std::string_view::npos ? line : trim(line.substr(0, eq));
        if (eq == std::string_view::npos || key.empty()) {
            SNACK_WARN(source << ":" << line_no << ": expected key = value, skipped: " << line);
            continue;
        }
        std::string_view value = trim(line.substr(eq + 1));
        // One outer pair of quotes is removed after trimming, which lets a value keep spaces at
        // its ends. A lone quote stays as it is.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // A repeated key takes its last value.
        out.values_[std::string(key)] = std::string(value);
    }
    return out;
}

Settings Settings::load(const std::filesystem::path& file) {
    std::string why;
    std::optional<std::string> text = read_text_file(file, why, kMaxBytes);
    if (!text) {
        SNACK_WARN("settings file " << file.string() << " could not be read (" << why
                                    << "); every setting takes its default");
        Settings s;
        s.source_ = file.string();
        return s;
    }
    return parse(*text, file.string());
}

std::filesystem::path Settings::default_file() {
    return std::filesystem::path(SNACK_SOURCE_DIR) / "assets" / "settings.ini";
}

const std::string& Settings::get(std::string_view key) const {
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    auto it = values_.find(key);
    if (it != values_.end()) return it->second;
    if (warned_.insert(std::string(key)).second)
        SNACK_WARN(source_ << ": no setting '" << key << "'; using an empty value");
    return empty;
}

}  // namespace engine
