/*
 * Helpers for the station's drop zones and shaker: they stop a piece being dragged, call a sound
 * operation by name and pop an object into view.
 */
#include "game/kitchen/fries/fries_steps.h"

#include "engine/core/invoker.h"
#include "engine/core/log.h"
#include "engine/tween/fluent.h"
#include "game/interaction/DragCore.h"
#include "game/kitchen/station_steps.h"

namespace game::fries {

void freeze(engine::GameObject* piece) {
    if (!piece) return;
    for (auto* drag : piece->get_components<DragCore>())
        engine::destroy(drag);
    station::set_box(piece, false);
}

void machine_sound(std::string_view operation) {
    engine::GameObject* player = engine::find("Sound_Manager");
    // A missing player and a missing component both end in the same trace line.
    engine::Component* fx = player ? player->get_component_by_class("Sound_Effect") : nullptr;
    if (!fx) {
        SNACK_TRACE("no effect player for " << operation);
        return;
    }
    engine::call_method(*fx, operation);
}

void pop_in(engine::GameObject* o, engine::Vec3 size, float seconds) {
    if (!o) return;
    o->set_active(true);
    // Depth keeps its final value while width and height grow from zero, so callers must read the
    // wanted size beforehand.
    o->transform().set_local_scale({0, 0, size.z});
    engine::tween::scale(o->transform(), size, seconds).ease(engine::Ease::OutBack);
}

}  // namespace game::fries
