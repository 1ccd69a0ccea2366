#pragma once
// Pictures are hidden and shown by colouring them white, clear or opaque.

#include "engine/core/game_object.h"
#include "engine/render/sorted_renderer.h"

namespace game {

inline void set_opaque(engine::GameObject* o, bool opaque) {
    if (!o) return;
    if (auto* r = o->get_component<engine::SortedRenderer>())
        r->color = engine::Color{1, 1, 1, opaque ? 1.0f : 0.0f};
}

}  // namespace game
