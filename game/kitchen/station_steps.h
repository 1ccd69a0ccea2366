#pragma once
// Small steps the meat station's scripts share: showing and hiding optional objects, their
// sprites, colliders, toolkit buttons and animators, the kitchen sound manager's operations
// by name, and the Next button's slide into view. A missing object is skipped with a trace.

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game::station {

void show(engine::GameObject* o, bool on);
void show_sprite(engine::GameObject* o, bool on);
void enable_box(engine::GameObject* o, bool on);
void enable_button(engine::GameObject* o, bool on);
void enable_animator(engine::GameObject* o, bool on);
void play(engine::AudioSource* voice);
// An operation of the scene's SoundManager_Own_Kv ("Task_Cmp_S", "P_Winning_Star", ...).
void sound(std::string_view op);
void sound(std::string_view op, int arg);
// Slides a screen-space element to anchored x = -30 with an out-bounce ease.
void slide_next(engine::GameObject* next, float seconds);

}  // namespace game::station
