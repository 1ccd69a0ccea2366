/*
 * Keeps one process-wide list of layer names in which a name's index is its draw position. Changes
 * to the list bump a version number, which tells renderers that the positions they cached are
 * stale. Lookups scan the list in order and fall back to Default, which define() keeps present.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {
struct Table {
    std::vector<std::string> names{"Default"};
    std::set<std::string, std::less<>> warned;
    std::uint32_t version = 1;
};
Table& table() {
    static Table t;
    return t;
}
int find(std::string_view name) {
    const auto& n = table().names;
    for (std::size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

void SortingLayers::define(std::vector<std::string> back_to_front) {
    std::vector<std::string> list;
    for (auto& n : back_to_front) {
        if (n.empty() || std::find(list.begin(), list.end(), n) != list.end()) {
            SNACK_WARN("sorting layer '" << n << "' is empty or listed twice; skipped");
            continue;
        }
        list.push_back(std::move(n));
    }
    // Keeps the fallback in order_of() from returning -1. For example {Back, Front} becomes
    // Default 0, Back 1, Front 2, while a list that names Default keeps it where it stands.
    if (std::find(list.begin(), list.end(), "Default") == list.end())
        list.insert(list.begin(), "Default");
    table().names = std::move(list);
    // Names reported against the old list may be reported again against the new one.
    table().warned.clear();
    ++table().version;
}

void SortingLayers::add(std::string name) {
    // Returning before the bump keeps cached positions valid when nothing changed.
    if (name.empty() || has(name)) return;
    table().names.push_back(std::move(name));
    ++table().version;
}

bool SortingLayers::has(std::string_view name) {
    return find(name) >= 0;
}

int SortingLayers::order_of(std::string_view name) {
    int i = find(name);
    if (i >= 0) return i;
    auto& warned = table().warned;
    if (warned.find(name) == warned.end()) {
        warned.emplace(name);
        SNACK_WARN("unknown sorting layer '" << name << "'; drawn on \"Default\"");
    }
    return find("Default");
}

const std::vector<std::string>& SortingLayers::names() {
    return table().names;
}

std::uint32_t SortingLayers::version() {
    return table().version;
}

}  // namespace engine
