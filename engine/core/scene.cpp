/*
 * Owns the objects in an unordered vector where each object knows its own slot, and keeps a
 * separate ordered list of root pointers. Transform calls the same helpers to change parents or
 * scenes.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int build_index)
    : engine_(&engine), name_(std::move(name)), build_index_(build_index) {}

Scene::~Scene() = default;

GameObject& Scene::create(std::string name, Transform* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *obj;
    adopt(std::move(obj));
    add_root(ref);
    // The object is a root by now, as set_parent expects: it takes a parentless object off the
    // root list first.
    if (parent) ref.transform().set_parent(parent, false);
    return ref;
}

void Scene::adopt(std::unique_ptr<GameObject> obj) {
    obj->scene_ = this;
    obj->scene_index_ = objects_.size();
    objects_.push_back(std::move(obj));
}

std::unique_ptr<GameObject> Scene::release(GameObject& obj) {
    std::size_t i = obj.scene_index_;
    std::unique_ptr<GameObject> out = std::move(objects_[i]);
    // The last object fills the hole and learns its new slot: releasing slot 1 of 4 moves slot 3
    // there.
    if (i + 1 != objects_.size()) {
        objects_[i] = std::move(objects_.back());
        objects_[i]->scene_index_ = i;
    }
    objects_.pop_back();
    remove_root(obj);
    return out;
}

void Scene::add_root(GameObject& obj, int index) {
    if (index < 0 || index >= static_cast<int>(roots_.size()))
        roots_.push_back(&obj);
    else
        roots_.insert(roots_.begin() + index, &obj);
}

void Scene::remove_root(GameObject& obj) {
    auto it = std::find(roots_.begin(), roots_.end(), &obj);
    if (it != roots_.end()) roots_.erase(it);
}

}  // namespace engine
