/*
 * Lets the claw scripts reach scene objects by name without checks of their own. Each call
 * searches the scene again and keeps nothing, then looks for the one component it needs and does
 * nothing if the object or component is absent.
 */
#include "game/toys/claw/scene_lookup.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/toolkit_button.h"
#include "game/shell/session/saved_keys.h"

namespace game::claw {

// Can give null, which the set_ helpers accept, so the result may be passed straight on to them.
engine::GameObject* named(std::string_view name) {
    return engine::runtime().find_any(name);
}

namespace {
engine::AudioSource* source(std::string_view name) {
    engine::GameObject* o = named(name);
    return o ? o->get_component<engine::AudioSource>() : nullptr;
}
}  // namespace

void play(std::string_view sound) {
    if (auto* a = source(sound)) a->play();
}

void stop(std::string_view sound) {
    if (auto* a = source(sound)) a->stop();
}

void one_shot(std::string_view sound) {
    if (auto* a = source(sound)) a->play_one_shot(a->clip);
}

bool playing(std::string_view sound) {
    auto* a = source(sound);
    // A missing sound counts as not playing.
    return a && a->is_playing();
}

void set_button(engine::GameObject* o, bool on) {
    if (auto* b = o ? o->get_component<engine::ToolkitButton>() : nullptr) b->set_enabled(on);
}

void set_box(engine::GameObject* o, bool on) {
    if (auto* b = o ? o->get_component<engine::BoxCollider2D>() : nullptr) b->set_enabled(on);
}

void set_box3d(engine::GameObject* o, bool on) {
    if (auto* b = o ? o->get_component<engine::BoxCollider>() : nullptr) b->set_enabled(on);
}

void set_renderer(engine::GameObject* o, bool on) {
    if (auto* r = o ? o->get_component<engine::SpriteRenderer>() : nullptr) r->set_enabled(on);
}

void set_shown(std::string_view name, bool on) {
    if (engine::GameObject* o = named(name)) o->set_active(on);
}

bool tutorial_running() {
    // GamePlayManager stores the 0 on a first visit; another stored value means the tutorial is
    // over.
    return engine::runtime().prefs().get_int(keys::StartToturial) == 0;
}

}  // namespace game::claw
