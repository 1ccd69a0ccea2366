/*
 * Keeps the check graphic in step with the stored state.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::set_is_on(bool on, bool notify) {
    // Precedes the unchanged test so awake() can sync the graphic.
    if (Graphic* g = graphic.get()) g->set_enabled(on);
    if (on == is_on_) return;
    is_on_ = on;
    if (!notify) return;
    std::vector<std::function<void(bool)>> listeners = on_value_changed;
    for (auto& f : listeners)
        if (f) f(on);
}

}  // namespace engine
