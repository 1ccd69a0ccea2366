/*
 * Builds and tears down scene objects, works out their active and kept state from the chain of
 * parent transforms, and passes named calls on to their components. Adding a component or flipping
 * the active flag changes the object first and then tells the engine, reached through the scene,
 * so the engine sees the new state.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    release_anchor();
    // components_ is destroyed right after this body, so component destructors find a null owner
    // rather than a half-destroyed object.
    for (auto& c : components_)
        c->game_object_ = nullptr;
}

bool GameObject::active_in_hierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->game_object().active_) return false;
    return true;
}

void GameObject::set_active(bool on) {
    if (active_ == on) return;
    active_ = on;
    scene_->engine().refresh_tree(*this);
}

bool GameObject::kept() const {
    return const_cast<Transform&>(transform_).root().game_object().kept_;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    // Taken before the move below, which leaves c null.
    Component& ref = *c;
    ref.game_object_ = this;
    components_.push_back(std::move(c));
    scene_->engine().component_added(ref);
}

Component* GameObject::get_component_by_class(std::string_view class_name) const {
    for (auto& c : components_)
        if (!c->destroying() && c->class_info().name() == class_name) return c.get();
    return nullptr;
}

bool GameObject::send_message(std::string_view method, std::optional<int> arg) {
    bool any = false;
    // Copy: a receiver may add components.
    std::vector<Ref<Component>> targets;
    for (auto& c : components_)
        targets.emplace_back(c.get());
    for (auto& r : targets) {
        // Checked right before each call, as an earlier receiver may have started a later one's
        // destruction.
        if (!r || r->destroying()) continue;
        const MethodInfo* m = r->class_info().find_method(method);
        if (!m) continue;
        any = true;
        m->call(*r, arg.value_or(0));
    }
    if (!any)
        SNACK_WARN("send_message: nothing on '" << name_ << "' has an operation '" << method
                                                << "'");
    return any;
}

}  // namespace engine
