/*
 * Holds the scene builders by name; registrations fill the table during static initialisation, and
 * register_scenes reads it later.
 */
#include "game/scenes/kit/scene_registry.h"

namespace game {
namespace {
// Made on first use, because registrations run from other files' static initialisers in no fixed
// order.
std::map<std::string, SceneBuildFn>& table() {
    static std::map<std::string, SceneBuildFn> t;
    return t;
}
std::vector<std::string>& twice() {
    static std::vector<std::string> names;
    return names;
}
}  // namespace

bool SceneRegistry::add(const char* name, SceneBuildFn fn) {
    auto [it, added] = table().try_emplace(name, fn);
    if (!added) {
        twice().push_back(name);
        // The later builder wins, and the name is noted for registered_twice.
        it->second = fn;
    }
    // The value exists so that SNACK_SCENE can run this call as a static initialiser.
    return true;
}

const std::map<std::string, SceneBuildFn>& SceneRegistry::all() {
    return table();
}

const std::vector<std::string>& SceneRegistry::registered_twice() {
    return twice();
}

}  // namespace game
