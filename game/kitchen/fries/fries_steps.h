#pragma once
// Small steps the fries station repeats, beside the kitchen's shared ones (station_steps.h):
// a piece taken out of the child's hand for good, and a sound of the machine effect player.

#include <string_view>

#include "engine/core/engine.h"

namespace game::fries {

// Its drag script goes and its box switches off: the piece stays where the station puts it,
// and the release that follows is not handled. None given: nothing happens.
void freeze(engine::GameObject* piece);
// An operation of the effect player on "Sound_Manager", by name; none in the scene is a trace
// line.
void machine_sound(std::string_view operation);
// A pop from nothing to `size` with a little overshoot.
void pop_in(engine::GameObject* o, engine::Vec3 size, float seconds);

}  // namespace game::fries
