#pragma once
// Reading numbers from text typed by people (command lines, scenario scripts): a value is
// taken only when the text is exactly a number the destination type holds, so a typo or an
// out-of-range value is refused instead of being cut down to some other number.

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

namespace engine {

// Whole decimal numbers only ("12", "-3"): no exponent, fraction, sign on unsigned types,
// leading '+' or spaces, and within T's range.
template <typename T>
bool parse_whole(const std::string& s, T& out) {
    static_assert(std::is_integral_v<T>);
    if (s.empty()) return false;
    if (std::is_unsigned_v<T> && s.front() == '-') return false;
    T v{};
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc{} || ptr != end) return false;
    out = v;
    return true;
}

// A finite decimal number that a double holds (no nan, no infinity, no overflow).
inline bool parse_finite(const std::string& s, double& out) {
    if (s.empty() || std::isspace(static_cast<unsigned char>(s.front()))) return false;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);  // an overflow reads as infinity
    if (!end || *end != '\0' || !std::isfinite(d)) return false;
    out = d;
    return true;
}

// A finite number that a float holds.
inline bool parse_finite_float(const std::string& s, float& out) {
    double d = 0;
    if (!parse_finite(s, d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

// The longest run of play a time may ask for: far beyond any real run, and small enough that
// its count of frames (at up to a thousand a second) fits a 64-bit counter.
inline constexpr double kLongestSeconds = 1e15;

// Seconds of play: finite, from 0 to kLongestSeconds.
inline bool parse_duration(const std::string& s, double& out) {
    double d = 0;
    if (!parse_finite(s, d) || d < 0 || d > kLongestSeconds) return false;
    out = d;
    return true;
}

}  // namespace engine
