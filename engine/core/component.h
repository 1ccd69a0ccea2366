#pragma once
// Components: the behaviours attached to scene objects. The runtime calls the hooks below
// in the frame order the scripts expect; see Engine for that order.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/class_info.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class Collider3D;
struct Collision3D;
struct PointerEvent;

class Component : public Object {
  public:
    Component() = default;
    Component(const Component& o);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    virtual const ClassInfo& class_info() const;
    // A copy of this component for instantiate(); classes declared with SNACK_CLASS copy
    // themselves, others cannot be cloned.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }

    GameObject& game_object() const { return *game_object_; }
    // Null while the component is not attached to an object.
    GameObject* game_object_or_null() const { return game_object_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    bool is_active_and_enabled() const;

    // --- timed routines ---
    RoutineHandle start_routine(Routine r);
    void stop_routine(const RoutineHandle& h);
    void stop_all_routines();

    // --- delayed calls by name (game time) ---
    void invoke(std::string_view method, double delay);
    void invoke_repeating(std::string_view method, double delay, double rate);
    void cancel_invoke();
    void cancel_invoke(std::string_view method);
    bool is_invoking(std::string_view method) const;

    // --- hooks ---
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void fixed_update() {}
    virtual void update() {}
    virtual void late_update() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void on_application_pause(bool /*paused*/) {}
    virtual void on_application_quit() {}

    // Physics contacts (delivered after the physics step).
    virtual void on_trigger_enter_2d(Collider2D& /*other*/) {}
    virtual void on_trigger_exit_2d(Collider2D& /*other*/) {}
    virtual void on_collision_enter_2d(const Collision2D& /*contact*/) {}
    virtual void on_collision_exit_2d(const Collision2D& /*contact*/) {}
    virtual void on_trigger_enter(Collider3D& /*other*/) {}
    virtual void on_trigger_exit(Collider3D& /*other*/) {}
    virtual void on_collision_enter(const Collision3D& /*contact*/) {}

    // Pointer over this object's collider: press, a drag call each frame while held, release.
    virtual void on_mouse_down() {}
    virtual void on_mouse_drag() {}
    virtual void on_mouse_up() {}
    // Pointer events with details, for UI elements.
    virtual void on_pointer_down(const PointerEvent& /*e*/) {}
    virtual void on_pointer_drag(const PointerEvent& /*e*/) {}
    virtual void on_pointer_up(const PointerEvent& /*e*/) {}
    virtual void on_pointer_click(const PointerEvent& /*e*/) {}

    // Runtime bookkeeping, read by the engine.
    bool live() const { return live_; }
    bool started() const { return started_; }
    bool destroying() const { return destroying_; }

  private:
    friend class GameObject;
    friend class Engine;
    friend class Scene;
    friend class Scheduler;

    GameObject* game_object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // on_enable delivered and not yet matched by on_disable
    bool started_ = false;
    bool destroying_ = false;
    std::int64_t created_frame_ = 0;
    std::size_t list_index_ = static_cast<std::size_t>(-1);
    int routine_count_ = 0;
};

}  // namespace engine
