#pragma once
// Sorting layers: a fixed list of names drawn back to front. "Default" always exists; the
// game declares its own layers once at start-up.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
  public:
    // Replaces the list (back to front). "Default" is put first when the list leaves it out.
    static void define(std::vector<std::string> back_to_front);
    // Adds a layer in front of all others (no-op when it exists).
    static void add(std::string name);
    static bool has(std::string_view name);
    // Position of the layer, back = 0. An unknown name is reported once and sorts as "Default".
    static int order_of(std::string_view name);
    static const std::vector<std::string>& names();
    // Bumped whenever the list changes, so renderers can cache their layer's order.
    static std::uint32_t version();
};

}  // namespace engine
