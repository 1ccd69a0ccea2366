#pragma once
// How scripts that reward the player reach the coin wallet without depending on it: the
// wallet of the running scene installs the handler when it wakes and removes it when it
// goes; a coin asked for with no wallet in the scene is a trace line and nothing else.

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace game::coins {

using GenerateFn = std::function<void(engine::Vec3 from)>;

// One coin flies in from a world position and adds one to the balance.
void generate(engine::Vec3 from);
// The same from a scene object: a world object's position, or for an element of an overlay
// canvas (whose positions are screen pixels) the world point under its centre.
void generate(engine::GameObject& from);
engine::Vec3 world_point(engine::GameObject& obj);
void set_generate_handler(GenerateFn fn);
bool has_handler();

}  // namespace game::coins
