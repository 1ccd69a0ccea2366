/*
 * Switches the mixing effects on while the beater moves and off when it is let go. BoxDrag calls
 * the three hooks: a press shows the station's hint hand and tilts the beater, a drag step starts
 * the mixing, and a release stops it. Object references left unset are skipped.
 */
#include "game/interaction/Drag_Generic_Beater.h"

#include "engine/core/log.h"
#include "engine/fx/animator.h"
#include "engine/tween/fluent.h"
#include "game/interaction/BeaterHandOwner.h"

namespace game {

namespace {

void set_active(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->set_active(on);
}

void enable_animator(const engine::Ref<engine::GameObject>& o, bool on) {
    if (!o) return;
    if (auto* a = o->get_component<engine::Animator>())
        a->set_enabled(on);
    else
        SNACK_TRACE(o->name() << ": no animator to " << (on ? "start" : "stop"));
}

// The station's hint hand on the beater, when the station is in the scene.
void show_mixing_hand(bool on) {
    // Found through the interface, so any station that implements it will do.
    auto* owner = engine::find_object_of_type<BeaterHandOwner>();
    engine::GameObject* hand = owner ? owner->beater_mixing_hand() : nullptr;
    if (hand)
        hand->set_active(on);
    else
        SNACK_TRACE("beater: no station hint hand to " << (on ? "show" : "hide"));
}

}  // namespace

void Drag_Generic_Beater::pressed() {
    set_active(Hand_Beater, false);
    show_mixing_hand(true);
    engine::tween::local_rotate(transform(), {0, 0, 36}, 0.7f, engine::RotateMode::Fast);
}

void Drag_Generic_Beater::moved() {
    // Runs on every drag step, not just the first, so whatever start_mixing() does must bear
    // repeating, including the call to play().
    start_mixing();
}

void Drag_Generic_Beater::released() {
    stop_mixing();
}

void Drag_Generic_Beater::start_mixing() {
    set_active(Current_Indi, false);
    set_active(Current_Meat, false);
    set_active(Meat_Anim, true);
    enable_animator(Meat_Anim, true);
    set_active(Bitter_Sound, true);
    enable_animator(Bar_Panel_Front, true);
    if (Mix_s) Mix_s->play();
    show_mixing_hand(false);
}

void Drag_Generic_Beater::stop_mixing() {
    // Only the animator stops; Meat_Anim stays active, and the objects hidden by start_mixing()
    // are not brought back.
    enable_animator(Meat_Anim, false);
    set_active(Bitter_Sound, false);
    enable_animator(Bar_Panel_Front, false);
    if (Mix_s) Mix_s->stop();
    show_mixing_hand(true);
}

}  // namespace game
