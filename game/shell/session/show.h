#pragma once
// Showing and hiding objects the scene may or may not have wired: a missing one is skipped.

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

inline void show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->set_active(on);
}

}  // namespace game
