#pragma once
// The bunny shop front of the toy shop: the street of stalls that slides in and scrolls, the
// bunnies on their stands, the cotton-candy treats, the ticket house with its walking bunny,
// the big shop panel and the play button, run by the scene's BunnyShopScene.

#include "engine/core/engine.h"
#include "game/toys/BunnyShopScene.h"

namespace game::toys {

struct FrontDef {
    engine::Transform* ui = nullptr;      // the room's canvas: the play and big shop buttons
    engine::Transform* popups = nullptr;  // the pop-up canvas: the big shop
    engine::GameObject* home = nullptr;   // frozen while the big shop is open
};
// "BunnyShopFront" with its BunnyShopScene wired; returns the script.
BunnyShopScene& bunny_shop_front(engine::Scene& s, const FrontDef& d);

}  // namespace game::toys
