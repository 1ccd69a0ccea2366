#include "game/kitchen/station_steps.h"

#include "engine/core/invoker.h"
#include "engine/core/log.h"
#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toolkit_button.h"

namespace game::station {

template <class T>
static void enable(engine::GameObject* o, bool on, const char* what) {
    if (!o) return;
    if (auto* c = o->get_component<T>())
        c->set_enabled(on);
    else
        SNACK_TRACE(o->name() << ": no " << what);
}

void show(engine::GameObject* o, bool on) {
    if (o) o->set_active(on);
}

void show_sprite(engine::GameObject* o, bool on) {
    enable<engine::SpriteRenderer>(o, on, "sprite");
}

void enable_box(engine::GameObject* o, bool on) {
    enable<engine::BoxCollider2D>(o, on, "box collider");
}

void enable_button(engine::GameObject* o, bool on) {
    enable<engine::ToolkitButton>(o, on, "toolkit button");
}

void enable_animator(engine::GameObject* o, bool on) {
    enable<engine::Animator>(o, on, "animator");
}

void play(engine::AudioSource* voice) {
    if (voice) voice->play();
}

static void call(std::string_view op, std::optional<int> arg) {
    engine::Component* m = engine::runtime().find_component_by_class("SoundManager_Own_Kv");
    if (!m) {
        SNACK_TRACE("no sound manager for " << op);
        return;
    }
    engine::call_method(*m, op, arg);
}

void sound(std::string_view op) {
    call(op, std::nullopt);
}

void sound(std::string_view op, int arg) {
    call(op, arg);
}

void slide_next(engine::GameObject* next, float seconds) {
    auto* rect = next ? next->get_component<engine::RectTransform>() : nullptr;
    if (!rect) {
        SNACK_TRACE("no Next button to slide in");
        return;
    }
    engine::tween::anchor_pos(*rect, {-30, rect->anchored_position.y}, seconds)
        .ease(engine::Ease::OutBounce);
}

}  // namespace game::station
