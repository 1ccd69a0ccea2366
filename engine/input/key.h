#pragma once
// Keyboard keys the game reads. Escape doubles as the phone's back key: the Android back
// button arrives as an escape press, which is how the exit pop-up hears it.

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Key {
    escape,
    space,
    enter,
    backspace,
    tab,
    left_shift,
    left_arrow,
    right_arrow,
    up_arrow,
    down_arrow,
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    alpha0, alpha1, alpha2, alpha3, alpha4, alpha5, alpha6, alpha7, alpha8, alpha9,
    count_  // not a key: the number of keys
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::count_);

// "escape", "back", "space", "left", "a", "7"... (case-insensitive); nullopt when unknown.
std::optional<Key> key_from_name(std::string_view name);
std::string_view key_name(Key k);

}  // namespace engine
