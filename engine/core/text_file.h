#pragma once
// Reading a text file the game was given (settings, scenarios, sound descriptions) with a
// bound: a folder, a device such as /dev/zero or a file far larger than any such text is
// refused with a reason instead of being read until memory runs out.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The largest text file read whole; the game's own are a few kilobytes.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{4} << 20;

// The whole file, or nothing with `why` saying what was wrong with it.
std::optional<std::string> read_text_file(const std::filesystem::path& file, std::string& why,
                                          std::size_t limit = kMaxTextFileBytes);

}  // namespace engine
