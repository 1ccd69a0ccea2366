#pragma once
// What the meat stations share: the kitchen wall and counter with its sound manager, and the
// order card in the corner, so the child always sees what the customer asked for.

#include "engine/core/engine.h"

namespace game::room {

// Camera, kitchen wall and counter, the sound manager; returns the overlay canvas.
engine::GameObject& kitchen(engine::Scene& s);
// The order card on the kept order manager; made there (from the recorded order) when the
// order scene gave it none. Nothing happens when no order was taken.
void ensure_order_card();

}  // namespace game::room
