#pragma once
// A loaded scene: owns its objects and keeps the order of its root objects.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Transform;

class Scene {
  public:
    Scene(Engine& engine, std::string name, int build_index);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int build_index() const { return build_index_; }
    Engine& engine() const { return *engine_; }

    // A new active object, at the root or under parent (parent's local space).
    GameObject& create(std::string name, Transform* parent = nullptr);
    const std::vector<GameObject*>& roots() const { return roots_; }
    std::size_t object_count() const { return objects_.size(); }

    // Visits every object in hierarchy order (roots in order, depth first), inactive too.
    template <class F>
    void for_each_object(F&& f) const;

  private:
    friend class Engine;
    friend class Transform;
    friend class GameObject;
    void adopt(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> release(GameObject& obj);
    void add_root(GameObject& obj, int index = -1);
    void remove_root(GameObject& obj);

    Engine* engine_;
    std::string name_;
    int build_index_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine {
namespace detail {
template <class F>
bool visit_tree(GameObject& o, F&& f) {
    if constexpr (std::is_same_v<decltype(f(o)), bool>) {
        if (!f(o)) return false;
    } else {
        f(o);
    }
    for (Transform* c : o.transform().children())
        if (!visit_tree(c->game_object(), f)) return false;
    return true;
}
// The object and all its descendants, parents before children.
inline std::vector<GameObject*> collect_tree(GameObject& root) {
    std::vector<GameObject*> out;
    visit_tree(root, [&](GameObject& o) { out.push_back(&o); });
    return out;
}
}  // namespace detail

// f may return false to stop the walk.
template <class F>
void Scene::for_each_object(F&& f) const {
    std::vector<GameObject*> roots = roots_;
    for (GameObject* r : roots)
        if (!detail::visit_tree(*r, f)) return;
}

}  // namespace engine
