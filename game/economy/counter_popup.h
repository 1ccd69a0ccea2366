#pragma once
// What the wallet and the level-complete pop-up's owner share about the counter pop-up:
//   - its next button, which the wallet shows when its count has finished. The pop-up's owner
//     publishes it when it wakes (and clears it when it goes); with none published the count
//     ends without a button and a trace line;
//   - the coins earned since the counter last counted (the sold burger, each big coin
//     tapped), which is what the counter counts: the child sees what this pop-up gave, not
//     the whole balance;
//   - the burst of big coins under way, so the counter opens at the last coin of every
//     burst, the second pop-up of a scene as well as the first.

#include "engine/core/game_object.h"

namespace game::counter_popup {

void set_next_button(engine::GameObject* button);
engine::GameObject* next_button();

// --- the coins to count ---
void earn(int coins);
int earned();
// The coins earned so far, and a fresh start from 0 for the next count.
int take_earned();

// --- the burst of big coins ---
// The wallet begins placing a burst (forgetting any earlier one), places each coin, and
// says when the last is placed; true then when every placed coin was already tapped (or
// none could be placed), so the counter opens now.
void begin_burst();
void coin_placed();
bool end_placing();
// A big coin of the burst was tapped: true exactly once, at the tap that leaves no coin of
// a fully placed burst untapped.
bool coin_tapped();

// A new owner starts clean: nothing earned, no burst under way.
void reset();

}  // namespace game::counter_popup
