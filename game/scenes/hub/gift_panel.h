#pragma once
// The vehicle gift panel, for any scene that offers a gift (the hub on the first visits, the
// stars panel, the packing scene): a dimmed layer "gift_panle" with its window "winMenu",
// four closed boxes "box1" … "box4", the chosen box and its opening twin, the ten vehicles
// "car0" … "car9", the claim buttons "clam" (coins) and "clame" (a rewarded video), "LATER"
// and "GO", the shine and the effect. Its GiftScript sits on "Gift", beside the layer, so it
// keeps running while the panel is hidden.
//
//   GiftPanel gift = add_gift_panel(s, canvas, {.host = &hub, .on_go = "Gift_Done"});
//   ... later: gift.script->Open_Panel();
//
// Leaving the panel calls the host's operation by name: `on_go` after a claimed vehicle's Go,
// `on_no_thanks` after No thanks (the same operation when that one is left empty).

#include <string>

#include "engine/core/engine.h"
#include "game/kitchen/packing/GiftScript.h"

namespace game {

struct GiftPanelDef {
    engine::GameObject* host = nullptr;  // told when the child leaves the panel
    std::string on_go{};
    std::string on_no_thanks{};  // empty: `on_go` for both ways out
    int price = 300;             // the vehicle's price in coins, unless a packing manager sets one
    std::string placement = "GiftVehicle";  // the rewarded video's placement name
};

struct GiftPanel {
    engine::GameObject* panel = nullptr;   // "gift_panle"
    engine::GameObject* window = nullptr;  // "winMenu"
    GiftScript* script = nullptr;
};

// Builds the panel on `canvas`, above what the canvas holds so far.
GiftPanel add_gift_panel(engine::Scene& s, engine::Transform& canvas, const GiftPanelDef& d = {});

}  // namespace game
