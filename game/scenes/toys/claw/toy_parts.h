#pragma once
// Parts the toy rooms share: the toy coin bar with its shop manager, and the prize shelf of a
// machine (its ten prizes, their prices and counts, in a pop-up opened by a shelf button).

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/economy/ShopManager.h"
#include "game/toys/ShelveManager.h"

namespace game::toys {

struct CoinBarDef {
    engine::Vec3 at{};  // the bar's middle, in world units
};
// "ToyCoinBar" with the toy coin and the balance "ToyCoinText", the tick "COINSOUND", and the
// scene's "ShopManager" showing the balance on it.
ShopManager& toy_coin_bar(engine::Scene& s, const CoinBarDef& d);

struct ShelfDef {
    int machine = 2;           // whose gifts it holds
    engine::Vec3 button_at{};  // the shelf button
    engine::Vec3 popup_at{};   // the shelf's middle when open
    std::string suffix{};      // names: "ShelfBtn" + suffix, "ShelfPopUp" + suffix, ...
    int order = 90;            // the pop-up draws above the room
    bool sounds = true;        // the first shelf of a scene brings the pop-up sounds
};
struct Shelf {
    ShelveManager* manager = nullptr;
    engine::GameObject* button = nullptr;
};
// The shelf button and the shelf of `machine`'s prizes "M<machine>_Gift<n>", with the
// "PopupShow" and "PopupHide" sounds. The scene fills in the controls frozen while it is open.
Shelf prize_shelf(engine::Scene& s, const ShelfDef& d);

// A play coin: its face (child 0) with the 3D box it is picked up by, and the hint hand
// (child 1) that shows and says to drag it.
engine::Prefab play_coin();

// The price of prize n (1 .. 10): the rarer gifts are worth more.
int prize_price(int n);
// The sprite of machine m's gift n.
std::string gift_sprite(int machine, int n);

}  // namespace game::toys
