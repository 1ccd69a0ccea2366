#pragma once
// Base of the UI controls: the interactable switch, the pressed state, and one activation per
// release however the input layer reports it (release, click, or both in the same frame).

#include "engine/core/engine.h"

namespace engine {

class Selectable : public Component {
  public:
    Selectable() = default;
    // A copy starts released.
    Selectable(const Selectable& o) : Component(o), interactable(o.interactable) {}

    bool interactable = true;

    // Interactable, enabled and in an active hierarchy.
    bool usable() const { return interactable && is_active_and_enabled(); }
    bool pressed() const { return pressed_; }

    void on_pointer_down(const PointerEvent&) override { pressed_ = usable(); }
    void on_pointer_up(const PointerEvent&) override;
    void on_pointer_click(const PointerEvent&) override;
    void on_disable() override { pressed_ = false; }

  protected:
    template <class T>
    static void describe_selectable(ClassBuilder<T>& b) {
        b.property(
            "interactable", [](const T& s) { return s.interactable; },
            [](T& s, bool v) { s.interactable = v; });
    }
    // The control's action on a pointer release over it (click, toggle).
    virtual void activate() {}

  private:
    void activate_once();
    bool pressed_ = false;
    std::int64_t activated_frame_ = -1;
};

}  // namespace engine
