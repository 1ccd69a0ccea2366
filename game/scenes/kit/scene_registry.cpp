#include "game/scenes/kit/scene_registry.h"

namespace game {
namespace {
std::map<std::string, SceneBuildFn>& table() {
    static std::map<std::string, SceneBuildFn> t;
    return t;
}
}  // namespace

bool SceneRegistry::add(const char* name, SceneBuildFn fn) {
    table()[name] = fn;
    return true;
}

const std::map<std::string, SceneBuildFn>& SceneRegistry::all() {
    return table();
}

}  // namespace game
