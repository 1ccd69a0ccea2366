/*
 * Turns press and release into a hook call and named messages, with pressed_ pairing each release
 * to an accepted press.
 */
#include "engine/ui/toolkit_button.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {
// Kept as an engine module, so the hook lives and dies with its engine.
struct LastPressedHook : Module {
    ToolkitButton::PressHook hook;
};
}  // namespace

void ToolkitButton::set_last_pressed_hook(Engine& engine, PressHook hook) {
    engine.ensure_module<LastPressedHook>().hook = std::move(hook);
}

void ToolkitButton::press() {
    if (!is_active_and_enabled()) return;
    // Set before the hook and message run, so a handler that disables the button also cancels the
    // release.
    pressed_ = true;
    // The engine this button lives in, not whichever engine was made last.
    auto* last = game_object().scene().engine().module<LastPressedHook>();
    if (last && last->hook) last->hook(game_object());
    send(press_message);
}

void ToolkitButton::release() {
    if (!pressed_) return;
    pressed_ = false;
    if (!is_active_and_enabled()) return;
    send(release_message);
}

void ToolkitButton::send(const std::string& message) {
    if (message.empty()) return;
    GameObject* obj = target.get();
    if (!obj) {
        SNACK_WARN("toolkit button '" << name() << "': no target for '" << message << "'");
        return;
    }
    obj->send_message(message, item_number);
}

}  // namespace engine
