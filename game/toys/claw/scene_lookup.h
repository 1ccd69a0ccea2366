#pragma once
// What the claw machine's scripts find in their scene by name: sound objects, buttons and
// colliders switched on and off. A missing object is skipped, as the scene may leave it out.

#include <string_view>

#include "engine/core/engine.h"

namespace game::claw {

engine::GameObject* named(std::string_view name);
void play(std::string_view sound);
void stop(std::string_view sound);
void one_shot(std::string_view sound);
bool playing(std::string_view sound);
// The toolkit button, the 2D box collider, the 3D box collider, the sprite renderer of `o`.
void set_button(engine::GameObject* o, bool on);
void set_box(engine::GameObject* o, bool on);
void set_box3d(engine::GameObject* o, bool on);
void set_renderer(engine::GameObject* o, bool on);
void set_shown(std::string_view name, bool on);
// The tutorial runs until the prize shelf is first opened.
bool tutorial_running();

}  // namespace game::claw
