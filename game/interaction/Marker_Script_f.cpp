/*
 * Slides the marker along x as the finger drags, playing a sound, and removes this component once
 * the end is reached. Drag and release both pass through armed() first, while the collision swap
 * works regardless of it.
 */
#include "game/interaction/Marker_Script_f.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "game/interaction/DragCore.h"

namespace game {

namespace {
void show_sprite(const engine::Ref<engine::GameObject>& o, bool on) {
    if (!o) return;
    if (auto* s = o->get_component<engine::SpriteRenderer>()) s->set_enabled(on);
}
}  // namespace

void Marker_Script_f::on_enable() {
    enablescr = true;
    if (Current_Packet) Current_Packet->set_active(true);
    if (Next_Packet) Next_Packet->set_active(true);
}

// Checked on every call, so renaming the object or clearing enablescr takes effect at once.
bool Marker_Script_f::armed() const {
    return enablescr && game_object().name() == compared_name_;
}

engine::AudioSource* Marker_Script_f::sound() const {
    engine::GameObject* o = engine::find(compared_name_);
    auto* src = o ? o->get_component<engine::AudioSource>() : nullptr;
    if (!src) SNACK_TRACE(name() << ": no slide sound found");
    return src;
}

void Marker_Script_f::on_mouse_drag() {
    if (!armed()) return;
    if (auto* s = sound()) s->play();
    engine::Vec3 w;
    if (!DragCore::pointer_world(distance, w)) return;
    engine::Vec3 p = transform().position();
    // Only to the right, and no further than the end mark.
    float x = w.x < p.x ? p.x : (w.x > kEndX ? kEndX : w.x);
    // With the marker at x = 1, a pointer at 0.5 leaves it there and one at 5 takes it to 2.22; y
    // is kept and z becomes 0.
    transform().set_position({x, p.y, 0});
    if (transform().local_position().x >= kEndX) engine::destroy(this);
}

void Marker_Script_f::on_mouse_up() {
    if (!armed()) return;
    if (auto* s = sound()) s->stop();
}

void Marker_Script_f::on_collision_enter_2d(const engine::Collision2D&) {
    show_sprite(Marker_icon, false);
    show_sprite(Marker, true);
}

}  // namespace game
