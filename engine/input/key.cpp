/*
 * Converts between keys and their text names through one table indexed by the enum's value.
 */
#include "engine/input/key.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// The order must match Key, since both lookups cast between position and key: "a" is entry 10, as
// is Key::a. A forgotten name would still compile and leave an empty last entry.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "escape", "space", "enter", "backspace", "tab", "left shift", "left", "right", "up", "down",
    "a",      "b",     "c",     "d",         "e",   "f",          "g",    "h",     "i",  "j",
    "k",      "l",     "m",     "n",         "o",   "p",          "q",    "r",     "s",  "t",
    "u",      "v",     "w",     "x",         "y",   "z",          "0",    "1",     "2",  "3",
    "4",      "5",     "6",     "7",         "8",   "9"};

bool same_text(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::optional<Key> key_from_name(std::string_view name) {
    // These aliases are not in the table, so key_name answers "escape" for a key read as "back".
    if (same_text(name, "back")) return Key::escape;
    if (same_text(name, "return")) return Key::enter;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (same_text(name, kNames[i])) return static_cast<Key>(i);
    return std::nullopt;
}

std::string_view key_name(Key k) {
    auto i = static_cast<std::size_t>(k);
    return i < kNames.size() ? kNames[i] : "?";
}

}  // namespace engine
