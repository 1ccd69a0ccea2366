/*
 * Holds a scene object's state and the typed searches over its components. A search walks
 * components_ in the order they were added, matches by dynamic_cast, so asking for a base class
 * also finds derived components, and passes over those being destroyed. The child and parent
 * variants repeat that search along the transform tree. The object owns its components; the
 * pointers and references handed out are borrowed.
 */
#pragma once
// Scene objects: a name, a tag, an active flag, a transform and owned components.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string t) { tag_ = std::move(t); }
    bool compare_tag(std::string_view t) const { return tag_ == t; }
    int layer = 0;

    bool active_self() const { return active_; }
    bool active_in_hierarchy() const;
    void set_active(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    // Survives scene changes (marked on its root).
    bool kept() const;
    bool destroying() const { return destroying_; }

    // T's constructor runs before attach() sets its owner, so it can't rely on having a game
    // object yet. The returned reference stays good while the vector grows, because the component
    // itself lives on the heap.
    template <class T, class... Args>
    T& add_component(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* get_component() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) out.push_back(t);
        return out;
    }
    // This object and its descendants, depth first.
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const {
        // Tested at each level, so an inactive child hides its whole subtree while its siblings
        // are still searched.
        if (!include_inactive && !active_in_hierarchy()) return nullptr;
        if (auto* t = get_component<T>()) return t;
        // With children A and B, a match on A's own child is returned before one on B.
        for (Transform* ch : transform_.children())
            if (auto* t = ch->game_object().get_component_in_children<T>(include_inactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const {
        std::vector<T*> out;
        collect_in_children<T>(out, include_inactive);
        return out;
    }
    // Starts with this object itself, then climbs to the root; inactive objects count too.
    template <class T>
    T* get_component_in_parent() const {
        for (const GameObject* o = this; o;
             o = o->transform_.parent() ? &o->transform_.parent()->game_object() : nullptr)
            if (auto* t = o->get_component<T>()) return t;
        return nullptr;
    }
    // The first component whose class registered under this name.
    Component* get_component_by_class(std::string_view class_name) const;
    // The raw list, including components already being destroyed, which the searches above leave
    // out.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every component that has it; a trace line if none does.
    bool send_message(std::string_view method, std::optional<int> arg = std::nullopt);

  private:
    friend class Scene;
    friend class Engine;
    friend class Transform;
    void attach(std::unique_ptr<Component> c);
    template <class T>
    void collect_in_children(std::vector<T*>& out, bool include_inactive) const {
        if (!include_inactive && !active_in_hierarchy()) return;
        for (auto* t : get_components<T>())
            out.push_back(t);
        for (Transform* ch : transform_.children())
            ch->game_object().collect_in_children<T>(out, include_inactive);
    }

    // Set from a reference in the constructor, and not owned.
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    // This object's own flag only; active_in_hierarchy() also needs every ancestor's to be true.
    bool active_ = true;
    bool kept_ = false;
    bool destroying_ = false;
    std::size_t scene_index_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
