#include "game/kitchen/station_steps.h"

#include "engine/core/invoker.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/fluent.h"
#include "engine/tween/ui_tweens.h"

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

void cheer(const char* operation, std::optional<int> arg) {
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
    engine::tween::anchor_pos(*next, {-30, next->anchored_position.y}, seconds)
        .ease(engine::Ease::OutBounce);
}

void hop(engine::Transform& t, float height, float seconds) {
    engine::tween::local_jump(t, t.position(), height, 1, seconds);
}

float anchored_x(const engine::RectTransform* next) {
    return next ? next->anchored_position.x : 0;
}

}  // namespace game::station
