#include "engine/ui/button.h"

namespace engine {

void Button::click() {
    if (!usable()) return;
    // Copies: a handler may rewire or disable this very button.
    std::vector<NamedCall> calls = on_click_calls;
    std::vector<std::function<void()>> listeners = on_click;
    for (const NamedCall& c : calls)
        c.call();
    for (auto& f : listeners)
        if (f) f();
}

}  // namespace engine
