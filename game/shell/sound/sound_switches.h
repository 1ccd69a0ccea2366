#pragma once
// The saved sound switches, "Music" and "ClickSound". They are on from the very first start:
// a key that was never written reads as on (1), and only a saved 0 turns a sound off.

#include "engine/audio/audio_system.h"

namespace game::sound {

int music_switch();
int click_switch();
// Writes 1 for a switch that was never saved, so the store shows what is heard.
void settle_switches();

// The saved level of a kind of sound, 0..1 (1 when never saved or unreadable).
float volume_level(engine::SoundChannel channel);
// Saves a level (kept in 0..1).
void set_volume_level(engine::SoundChannel channel, float level);
// The mixer plays each kind of sound at its saved level from now on (it reads them each
// frame, so a change is heard at once).
void use_saved_volume_levels();

}  // namespace game::sound
