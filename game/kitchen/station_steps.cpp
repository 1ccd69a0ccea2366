/*
 * Wraps single engine calls so that station code can pass the pointer of an empty reference
 * without testing it first. The helpers keep no state of their own: each looks up the component it
 * needs at the time of the call, and some leave a trace line when it is not there. Station
 * routines can therefore call them after a wait without holding component pointers.
 */
#include "game/kitchen/station_steps.h"

#include "engine/core/invoker.h"
#include "engine/core/log.h"
#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/fluent.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/toolkit_button.h"

namespace game::station {

void show(engine::GameObject* o, bool on) {
    if (o) o->set_active(on);
}

void set_box(engine::GameObject* o, bool on) {
    if (!o) return;
    for (auto* c : o->get_components<engine::Collider2D>())
        c->set_enabled(on);
}

bool box_on(const engine::GameObject* o) {
    if (!o) return false;
    // One enabled collider is enough for true, while set_box switches the whole set, so the two
    // agree only if colliders are not also switched one by one.
    for (auto* c : o->get_components<engine::Collider2D>())
        if (c->enabled()) return true;
    return false;
}

void set_sprite(engine::GameObject* o, bool on) {
    if (!o) return;
    if (auto* s = o->get_component<engine::SpriteRenderer>()) s->set_enabled(on);
}

void play(engine::AudioSource* a) {
    if (a) a->play();
}

void stop(engine::AudioSource* a) {
    if (a) a->stop();
}

void cheer(std::string_view operation, std::optional<int> arg) {
    // The manager is looked up by class name on each call, which spares this code its header and
    // keeps no pointer across scene changes.
    engine::Component* m = engine::runtime().find_component_by_class("SoundManager_Own_Kv");
    if (!m) {
        SNACK_TRACE("no sound manager for " << operation);
        return;
    }
    engine::call_method(*m, operation, arg);
}

bool dropped_on(const engine::Component& self, const std::string& own_name,
                const engine::Collider2D& other, const std::string& zone_name) {
    return self.name() == own_name && other.name() == zone_name;
}

void slide_in(engine::RectTransform* next, float seconds) {
    if (!next) return;
    // Only x is animated; y is passed back as it stands, so the button keeps its height on the
    // screen.
    engine::tween::anchor_pos(*next, {-30, next->anchored_position.y}, seconds)
        .ease(engine::Ease::OutBounce);
}

void slide_in(engine::GameObject* next, float seconds) {
    // A null object and an object without a rect both end up as a null rect, so one trace covers
    // the two cases.
    auto* rect = next ? next->get_component<engine::RectTransform>() : nullptr;
    if (!rect) {
        SNACK_TRACE("no Next button to slide in");
        return;
    }
    slide_in(rect, seconds);
}

// Shared body of the two functions below; the label is used only in the trace line.
template <class T>
static void enable(engine::GameObject* o, bool on, const char* what) {
    if (!o) return;
    if (auto* c = o->get_component<T>())
        c->set_enabled(on);
    else
        SNACK_TRACE(o->name() << ": no " << what);
}

void enable_button(engine::GameObject* o, bool on) {
    enable<engine::ToolkitButton>(o, on, "toolkit button");
}
void enable_animator(engine::GameObject* o, bool on) {
    enable<engine::Animator>(o, on, "animator");
}

void hop(engine::Transform& t, float height, float seconds) {
    // Under an unscaled, unrotated parent at x 2, a piece at local x 3 has world x 5 and so ends
    // its hop at local x 5.
    engine::tween::local_jump(t, t.position(), height, 1, seconds);
}

float anchored_x(const engine::RectTransform* next) {
    return next ? next->anchored_position.x : 0;
}

}  // namespace game::station
