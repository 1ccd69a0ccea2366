#pragma once
// The runtime: owns the scenes, the clock, the routines and delayed calls, the random source
// and the preference store, and runs the frame loop in this order:
//   input -> fixed steps (fixed_update, then physics) -> update -> routines and delayed
//   calls -> tweens -> late_update -> end-of-frame waits -> destroys and scene switch.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/invoker.h"
#include "engine/core/module.h"
#include "engine/core/pref_store.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

// Progress of a scene loaded in the background: rises to 0.9 while activation is held, then
// the switch happens at the end of the frame once activation is allowed.
class AsyncLoad {
  public:
    float progress() const { return progress_; }
    bool is_done() const { return done_; }
    const std::string& scene_name() const { return scene_; }
    bool allow_scene_activation = true;

    static constexpr double kLoadSeconds = 0.5;  // real time to reach 0.9

  private:
    friend class Engine;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    double started_ = 0;
};

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the scripts talk to (the most recently constructed one still alive).
    static Engine& current();
    static bool has_current();

    // --- frame loop ---
    void frame(double real_dt);
    const Time& time() const { return time_; }
    void set_time_scale(double s) { time_.time_scale = s < 0 ? 0 : s; }

    // --- scenes ---
    void register_scene(std::string name, SceneBuilder builder);
    bool has_scene(std::string_view name) const;
    void set_build_list(std::vector<std::string> names);
    const std::vector<std::string>& build_list() const { return build_list_; }
    int build_index_of(std::string_view name) const;
    // Builds the first scene at once (before the first frame).
    bool start(std::string_view name);
    // Switches at the end of the frame; false and an error line for an unknown scene.
    bool load_scene(std::string_view name);
    bool load_scene(int build_index);
    std::shared_ptr<AsyncLoad> load_scene_async(std::string_view name);
    Scene& active_scene() { return *scene_; }
    Scene& kept_scene() { return *kept_; }
    // Marks an object (its root) as kept across scene changes.
    void dont_destroy_on_load(GameObject& obj);

    // --- objects ---
    GameObject& create_object(std::string name, Transform* parent = nullptr);
    void destroy(GameObject& obj, double delay = 0);
    void destroy(Component& c, double delay = 0);
    GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject* instantiate(const Prefab& prefab, Transform* parent = nullptr);
    // Lays out objects without waking them; everything created inside wakes when it ends.
    void build_batch(const std::function<void()>& fn);

    // --- finding (active objects, hierarchy order, active scene then kept objects) ---
    GameObject* find(std::string_view name_or_path) const;
    // The first object of that name whether active or not (hierarchy order), for tools and
    // tests that look at hidden objects too.
    GameObject* find_any(std::string_view name) const;
    GameObject* find_with_tag(std::string_view tag) const;
    std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
    template <class T>
    T* find_object_of_type() const {
        T* found = nullptr;
        for_each_active([&](GameObject& o) {
            for (auto& c : o.components()) {
                auto* t = dynamic_cast<T*>(c.get());
                if (t && !c->destroying() && c->enabled()) {
                    found = t;
                    return false;
                }
            }
            return true;
        });
        return found;
    }
    template <class T>
    std::vector<T*> find_objects_of_type() const {
        std::vector<T*> out;
        for_each_active([&](GameObject& o) {
            for (auto& c : o.components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying() && c->enabled())
                    out.push_back(t);
            return true;
        });
        return out;
    }
    Component* find_component_by_class(std::string_view class_name) const;
    // Every object of the active scene then the kept ones, active or not, hierarchy order.
    void for_each_object(const std::function<bool(GameObject&)>& f) const;

    // --- services of the core ---
    Scheduler& scheduler() { return scheduler_; }
    Invoker& invoker() { return invoker_; }
    Random& random() { return random_; }
    PrefStore& prefs() { return *prefs_; }
    void set_prefs(std::unique_ptr<PrefStore> store);

    // --- application events ---
    void set_paused(bool paused);
    void quit();
    bool quit_requested() const { return quit_requested_; }

    // --- modules ---
    template <class T>
    T* module() const {
        auto it = modules_.find(std::type_index(typeid(T)));
        return it == modules_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T, class... Args>
    T& ensure_module(Args&&... args) {
        if (T* m = module<T>()) return *m;
        auto m = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *m;
        module_order_.push_back(m.get());
        modules_.emplace(std::type_index(typeid(T)), std::move(m));
        return ref;
    }

    // --- bookkeeping used by objects and components ---
    void component_added(Component& c);
    void refresh_tree(GameObject& root);
    void refresh(Component& c);
    std::size_t component_count() const { return live_components_; }

  private:
    // Indexed, so that a module installed from inside another module's hook cannot
    // invalidate the walk.
    template <class F>
    void each_module(F f) {
        for (std::size_t i = 0; i < module_order_.size(); ++i)
            f(*module_order_[i]);
    }
    void for_each_active(const std::function<bool(GameObject&)>& f) const;
    void run_starts();
    template <class F>
    void each_live(F f);
    void process_destroys();
    void destroy_now(GameObject& obj);
    void destroy_component_now(Component& c);
    void switch_scene(const std::string& name);
    void tick_async_loads();
    void forget_component(Component& c);
    void compact_components();
    int build_index_or_minus(std::string_view name) const;

    Time time_;
    double fixed_accumulator_ = 0;
    Scheduler scheduler_;
    Invoker invoker_;
    Random random_;
    std::unique_ptr<PrefStore> prefs_;

    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::vector<std::string> build_list_;
    std::unique_ptr<Scene> kept_;
    std::unique_ptr<Scene> scene_;
    std::string pending_scene_;
    std::vector<std::shared_ptr<AsyncLoad>> async_loads_;

    std::vector<Component*> components_;  // dispatch order: creation order
    std::size_t live_components_ = 0;
    bool components_holey_ = false;
    int batch_depth_ = 0;
    std::vector<Ref<Component>> batch_pending_;

    struct PendingDestroy {
        Ref<GameObject> obj;
        Ref<Component> comp;
        double due;
    };
    std::vector<PendingDestroy> destroys_;

    std::map<std::type_index, std::unique_ptr<Module>> modules_;
    std::vector<Module*> module_order_;

    bool quit_requested_ = false;
    Engine* previous_ = nullptr;
};

// --- what scripts call ---
inline Engine& runtime() {
    return Engine::current();
}
inline const Time& time() {
    return Engine::current().time();
}
inline Random& random() {
    return Engine::current().random();
}
inline PrefStore& prefs() {
    return Engine::current().prefs();
}
inline GameObject* find(std::string_view name) {
    return Engine::current().find(name);
}
inline GameObject& create_object(std::string name, Transform* parent = nullptr) {
    return Engine::current().create_object(std::move(name), parent);
}
inline void destroy(GameObject* obj, double delay = 0) {
    if (obj) Engine::current().destroy(*obj, delay);
}
inline void destroy(Component* c, double delay = 0) {
    if (c) Engine::current().destroy(*c, delay);
}
template <class T>
T* find_object_of_type() {
    return Engine::current().find_object_of_type<T>();
}

}  // namespace engine
