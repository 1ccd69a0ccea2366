#pragma once
// Scene builders register themselves where they are defined:
//
//   SNACK_SCENE("Main_Selection", build_main_selection);
//
// so adding a scene means adding its file. The build list (build_list.cpp) fixes the order.

#include <map>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace game {

using SceneBuildFn = void (*)(engine::Scene&);

class SceneRegistry {
  public:
    static bool add(const char* name, SceneBuildFn fn);
    static const std::map<std::string, SceneBuildFn>& all();
    // Names that more than one scene file registered (only one of them builds), so a test
    // can say which; empty when every name has one builder.
    static const std::vector<std::string>& registered_twice();
};

}  // namespace game

#define SNACK_SCENE_CAT2(a, b) a##b
#define SNACK_SCENE_CAT(a, b) SNACK_SCENE_CAT2(a, b)
#define SNACK_SCENE(name, fn)                                              \
    static const bool SNACK_SCENE_CAT(snack_scene_registered_, __LINE__) = \
        ::game::SceneRegistry::add(name, fn)
