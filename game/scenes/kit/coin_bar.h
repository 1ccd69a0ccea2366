#pragma once
// The coin bar every scene with a wallet shows, added in one call: a camera-space canvas
// (so flying coins move in world units, like the rewards they come from) with the coin bar,
// the skill bar and its star count, the slots of the big level-complete coins, the wallet's
// sound objects and the wallet itself with its fields wired. Scenes that have a counter
// pop-up or a coin shop wire those fields of the returned handler themselves.

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "game/economy/CoinHandler.h"

namespace game {

struct CoinBar {
    CoinHandler* handler = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* coin_parent = nullptr;  // coins, stars and big coins appear here
};

// Above the scene's own UI by default, so coins fly over pop-ups.
CoinBar add_coin_bar(engine::Scene& s, int sorting_order = 50);

}  // namespace game
