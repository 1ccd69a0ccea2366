/*
 * Counts overlaps rather than keeping a flag: after two entries and one exit, over is 1 and the
 * tray stays lit.
 */
#include "game/interaction/Drop_Tray.h"

#include "engine/render/sprite_renderer.h"

namespace game {

void Drop_Tray::on_trigger_enter_2d(engine::Collider2D&) {
    ++visits;
    ++over;
    show();
}

void Drop_Tray::on_trigger_exit_2d(engine::Collider2D&) {
    if (over > 0) --over;
    show();
}

void Drop_Tray::show() {
    if (auto* s = game_object().get_component<engine::SpriteRenderer>())
        s->sprite = over > 0 ? lit_sprite : idle_sprite;
}

}  // namespace game
