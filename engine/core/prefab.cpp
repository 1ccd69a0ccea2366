/*
 * Keeps one map of prefabs for the whole program; adding under a taken path replaces the prefab
 * there.
 */
#include "engine/core/prefab.h"

#include <map>

#include "engine/core/log.h"

namespace engine {
namespace {
std::map<std::string, Prefab, std::less<>>& table() {
    static std::map<std::string, Prefab, std::less<>> t;
    return t;
}
}  // namespace

void Resources::add(std::string path, Prefab prefab) {
    table()[std::move(path)] = std::move(prefab);
}

const Prefab* Resources::load(std::string_view path) {
    auto it = table().find(path);
    if (it == table().end()) {
        SNACK_WARN("resources: nothing at '" << path << "'");
        return nullptr;
    }
    // Map nodes do not move, so this pointer outlasts later additions.
    return &it->second;
}

}  // namespace engine
