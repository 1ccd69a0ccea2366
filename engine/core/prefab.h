#pragma once
// Templates built at run time: a prefab is a function that lays out an object tree.
// Resource paths ("GiftPrefebs/G1/M_Bunny1") name prefabs registered by the game.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;

struct Prefab {
    std::string name;
    std::function<GameObject&(Scene&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

class Resources {
  public:
    static void add(std::string path, Prefab prefab);
    // nullptr and a warning line when nothing is registered under the path.
    static const Prefab* load(std::string_view path);
};

}  // namespace engine
