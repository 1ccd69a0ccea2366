#pragma once
// The counter pop-up's next button, which the wallet shows when its count of earned coins has
// finished. The pop-up's owner publishes it when it wakes (and clears it when it goes); with
// none published the count ends without a button and a trace line.

#include "engine/core/game_object.h"

namespace game::counter_popup {

void set_next_button(engine::GameObject* button);
engine::GameObject* next_button();

}  // namespace game::counter_popup
