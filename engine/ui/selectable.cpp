/*
 * Ends the press on release and sends both release and click through one activation, guarded by
 * the frame number.
 */
#include "engine/ui/selectable.h"

namespace engine {

void Selectable::on_pointer_up(const PointerEvent&) {
    pressed_ = false;
    activate_once();
}

void Selectable::on_pointer_click(const PointerEvent&) {
    activate_once();
}

void Selectable::activate_once() {
    std::int64_t frame = Engine::has_current() ? Engine::current().time().frame_count : 0;
    // A click in the release's frame stops here.
    if (frame == activated_frame_) return;
    activated_frame_ = frame;
    activate();
}

}  // namespace engine
