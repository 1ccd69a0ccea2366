#include "engine/ui/toolkit_button.h"

#include "engine/core/log.h"

namespace engine {

void ToolkitButton::press() {
    if (!is_active_and_enabled()) return;
    pressed_ = true;
    if (last_pressed_hook) last_pressed_hook(game_object());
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
