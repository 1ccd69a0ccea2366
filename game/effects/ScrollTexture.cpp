/*
 * Slides the sprite's texture at a pace set by the object tagged Car. The game-over flag and the
 * car's speed are found by name through the class registry, so renaming either breaks the link
 * without a compile error.
 */
#include "game/effects/ScrollTexture.h"

#include <variant>

#include "engine/core/class_info.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace game {

namespace {

// Flattens a reflected value to a double; kinds other than these three count as 0.
double number(const engine::Value& v) {
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    return 0;
}

// The drive camera's game-over flag; false while there is no drive camera.
bool drive_over() {
    const engine::ClassInfo* cam = engine::ClassRegistry::find("SmoothFollow2D");
    const engine::StaticInfo* flag = cam ? cam->find_static("isGameOver") : nullptr;
    return flag && number(flag->get()) != 0;
}

}  // namespace

void ScrollTexture::update() {
    if (drive_over()) return;
    // With no car or no readable speed, CheckSpeed keeps its last value and the scrolling goes on.
    if (engine::GameObject* car = engine::runtime().find_with_tag("Car")) {
        engine::Component* c = car->get_component_by_class("CarController");
        const engine::FieldInfo* f = c ? c->class_info().find_field("speed") : nullptr;
        if (f)
            CheckSpeed = static_cast<float>(number(f->get(*c)));
        else
            SNACK_TRACE("ScrollTexture: the object tagged Car has no vehicle speed");
    }
    if (scrollSpeed == 0) return;
    // At speed 10, scrollSpeed 0.5 and a 0.02 s frame this adds 0.4; a larger scrollSpeed scrolls
    // more slowly.
    offset += static_cast<float>(engine::time().delta_time) * CheckSpeed / scrollSpeed;
    if (auto* r = game_object().get_component<engine::SpriteRenderer>())
        r->texture_offset = {offset, 0};
}

}  // namespace game
