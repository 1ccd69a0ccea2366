#pragma once
// The sprite toolkit's world-space button, pressed through the collider on its object. A press
// first tells the game which button was pressed last (the hook the game installs on its
// engine), then sends the press message; the release after a press sends the release message.
// Messages are sent by name to the target object, with the item number as argument when one
// is set.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/engine.h"

namespace engine {

class ToolkitButton : public Component {
    SNACK_CLASS(ToolkitButton)
  public:
    using PressHook = std::function<void(GameObject&)>;
    // Called with the button's object on every press of a button of that engine, before any
    // message is sent; an empty function removes it. The engine keeps it, so a new engine
    // starts with none.
    static void set_last_pressed_hook(Engine& engine, PressHook hook);

    Ref<GameObject> target;
    std::string press_message;
    std::string release_message;
    std::optional<int> item_number;

    bool pressed() const { return pressed_; }
    // What the pointer does through the collider; a disabled or hidden button ignores both.
    void press();
    void release();

    void on_mouse_down() override { press(); }
    void on_mouse_up() override { release(); }
    void on_disable() override { pressed_ = false; }

    static void describe(ClassBuilder<ToolkitButton>& b) {
        b.field("press_message", &ToolkitButton::press_message)
            .field("release_message", &ToolkitButton::release_message)
            .property(
                "item_number", [](const ToolkitButton& t) { return t.item_number.value_or(0); },
                [](ToolkitButton& t, int v) { t.item_number = v; })
            .method("press", &ToolkitButton::press)
            .method("release", &ToolkitButton::release);
    }

  private:
    void send(const std::string& message);
    bool pressed_ = false;
};

}  // namespace engine
