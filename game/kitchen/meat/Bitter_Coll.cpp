/*
 * Starts and stops the mixing as the beater's head enters and leaves the bowl. Both trigger
 * handlers pass the same name check and then run one routine, which has no waits and so does its
 * switching in a single step.
 */
#include "game/kitchen/meat/Bitter_Coll.h"

#include "engine/physics/collider2d.h"
#include "game/kitchen/station_steps.h"

namespace game {

void Bitter_Coll::awake() {
    if (!_inst) _inst = this;
}

void Bitter_Coll::on_destroy() {
    // Only the registered instance clears the slot, so a duplicate going away leaves the first one
    // in place.
    if (_inst.get() == this) _inst.reset();
}

bool Bitter_Coll::in_bowl(const engine::Collider2D& other) const {
    return game_object().name() == "bitter_collider" && other.game_object().name() == "Bowl_Coll";
}

void Bitter_Coll::on_trigger_enter_2d(engine::Collider2D& other) {
    if (in_bowl(other)) start_routine(mix(true));
}

void Bitter_Coll::on_trigger_exit_2d(engine::Collider2D& other) {
    if (in_bowl(other)) start_routine(mix(false));
}

engine::Routine Bitter_Coll::mix(bool on) {
    if (on) {
        station::show(Current_Indi.get(), false);
        station::show(Current_Meat.get(), false);
        station::show(Meat_Anim.get(), true);
        station::enable_animator(Meat_Anim.get(), true);
        station::show(Bitter_Sound.get(), true);
        station::enable_animator(Bar_Panel_Front.get(), true);
        if (Mix_s) Mix_s->play();
    } else {
        // The mixed meat is frozen, not hidden, and the earlier meat and its indicator are not
        // brought back.
        station::enable_animator(Meat_Anim.get(), false);
        station::enable_animator(Bar_Panel_Front.get(), false);
        station::show(Bitter_Sound.get(), false);
        if (Mix_s) Mix_s->stop();
    }
    co_return;
}

}  // namespace game
