#pragma once
// A scalar as scripts expose it by name: numbers, flags and texts.

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

using Value = std::variant<bool, std::int64_t, double, std::string>;

std::string to_string(const Value& v);
// Numbers and bools as a double (texts give 0); used when comparing against a number.
double to_number(const Value& v);
bool is_text(const Value& v);

}  // namespace engine
