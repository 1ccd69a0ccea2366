#pragma once
// Name matching for the tween facades: scripts spell ease, loop and argument names with
// varying case ("easeOutElastic", "easetype", "easeType").

#include <string_view>

namespace engine::tween_detail {

constexpr char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool equals_nocase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    return true;
}

}  // namespace engine::tween_detail
