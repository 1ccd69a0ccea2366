/*
 * Runs the ticket hand-out as a timed sequence. ReachOnTickHouse wakes the button and its signs,
 * OnClickTickHouse raises handing_out_ and starts the tickets() routine, and that routine lowers
 * the flag again as its last step. Scene objects are looked up by name at the moment they are
 * needed, so an absent one skips its own step and the rest of the sequence still runs.
 */
#include "game/toys/AnimationManager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/fx/animator.h"
#include "engine/tween/fluent.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toolkit_button.h"

namespace game {

using engine::GameObject;

void AnimationManager::describe(engine::ClassBuilder<AnimationManager>& b) {
    using C = AnimationManager;
    b.method("ReachOnTickHouse", &C::ReachOnTickHouse)
        .method("OnClickTickHouse", &C::OnClickTickHouse)
        .property(
            "tickets_given", [](const C& c) { return c.tickets_given(); }, [](C&, int) {});
}

namespace {

GameObject* named(const std::string& name) {
    return engine::runtime().find_any(name);
}

void button_on(const char* name, bool on) {
    GameObject* o = named(name);
    if (!o) return;
    if (auto* b = o->get_component<engine::Button>())
        b->set_enabled(on);
    else if (auto* t = o->get_component<engine::ToolkitButton>())
        t->set_enabled(on);
}

// A hand or a shine: shown with its object, so its voice plays as it appears.
void image_on(const char* name, bool on) {
    // Switching off disables just the Image; the object itself stays active.
    GameObject* o = named(name);
    if (!o) return;
    if (on) o->set_active(true);
    if (auto* img = o->get_component<engine::Image>()) img->set_enabled(on);
}

// Counts from 1, so n = 2 looks for BunnyHolder_2. Null when there is no such holder, so callers
// test the result.
engine::Transform* holder(int n) {
    GameObject* h = named("BunnyHolder_" + std::to_string(n));
    return h ? h->transform().child(0) : nullptr;
}

}  // namespace

void AnimationManager::ReachOnTickHouse() {
    SNACK_TRACE("bunny shop: the bunny has reached the ticket house");
    button_on("TicketBtn", true);
    image_on("TickethouseShine", true);
    if (GameObject* o = named("BunnyIndicatore")) o->set_active(false);
    image_on("TicketHouseIndicatore1", true);
}

void AnimationManager::OnClickTickHouse() {
    // The tickets are handed out once a tap; taps during the hand-out change nothing.
    if (handing_out_) return;
    // Raised before the routine starts, because tickets() begins with a wait and a second tap in
    // that time must find the flag set.
    handing_out_ = true;
    image_on("TicketHouseIndicatore1", false);
    start_routine(tickets());
}

engine::Routine AnimationManager::tickets() {
    co_await engine::wait(0.3);
    button_on("TicketBtn", false);
    image_on("TickethouseShine", false);
    co_await engine::wait(0.5);
    for (int n = 1; n <= kTickets; ++n) {
        GameObject* prefab = named("BunnyTicketPrefeb");
        GameObject* under = named("BunnyTicket");
        GameObject* from = named("BunnyTicketPos");
        engine::Transform* to = holder(n);
        if (prefab && under && from && to) {
            if (GameObject* t = engine::runtime().instantiate(*prefab, &under->transform())) {
                t->set_active(true);
                t->transform().set_position(from->transform().position());
                engine::tween::jump(*t, to->position(), kJumpHeight, 1, static_cast<float>(kJump));
                // The jump lasts 1.0 s, so a ticket rests 0.2 s at its holder before it is
                // removed.
                engine::runtime().destroy(*t, 1.2);
                ++given_;
            }
        } else {
            SNACK_TRACE("bunny shop: ticket " << n << " has nowhere to go");
        }
        co_await engine::wait(0.3);
    }
    // With the 0.3 s after the last ticket this makes 1.2 s, that ticket's whole lifetime, so the
    // animators are told to take it just as it goes.
    co_await engine::wait(0.9);
    for (int n = 1; n <= kTickets; ++n)
        if (engine::Transform* b = holder(n))
            if (auto* a = b->game_object().get_component<engine::Animator>())
                a->set_bool("TakeTicket", true);
    handing_out_ = false;
}

}  // namespace game
