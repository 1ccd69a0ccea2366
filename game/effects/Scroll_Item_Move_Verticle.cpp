/*
 * Two glides in a row move the container, the second started by a timed call by name.
 */
#include "game/effects/Scroll_Item_Move_Verticle.h"

#include "engine/core/log.h"
#include "engine/tween/ui_tweens.h"

namespace game {

void Scroll_Item_Move_Verticle::glide_to(float y) {
    auto* c = Container.get();
    if (!c) return;
    // Passing the current x as the target leaves only the height to change.
    engine::tween::anchor_pos(*c, {c->anchored_position.x, y}, 1.0f);
}

void Scroll_Item_Move_Verticle::on_enable() {
    auto* c = Container.get();
    if (!c) {
        SNACK_TRACE("Scroll_Item_Move_Verticle on '" << name() << "' has no container");
        return;
    }
    c->anchored_position.y = kStartY;
    glide_to(First_Value);
    // Equals the glide's one second, so the second starts as the first ends.
    invoke("Stop_Anim", 1.0);
}

void Scroll_Item_Move_Verticle::Stop_Anim() {
    glide_to(Second_Value);
}

}  // namespace game
