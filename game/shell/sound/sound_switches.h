#pragma once
// The saved sound switches, "Music" and "ClickSound". They are on from the very first start:
// a key that was never written reads as on (1), and only a saved 0 turns a sound off.

namespace game::sound {

int music_switch();
int click_switch();
// Writes 1 for a switch that was never saved, so the store shows what is heard.
void settle_switches();

}  // namespace game::sound
