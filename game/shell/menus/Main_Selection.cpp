#include "game/shell/menus/Main_Selection.h"

#include "engine/input/input.h"
#include "game/economy/coin_events.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/saved_keys.h"

namespace game {

void Main_Selection::start() {
    engine::Input::set_multi_touch_enabled(false);
    // A new round: whatever was half made before is forgotten.
    GameManager1::Instance().clear_round_flags();
    float fill = engine::prefs().get_float(keys::SpriteFillAmount);
    if (Burger_Fill) Burger_Fill->set_fill_amount(fill);
    if (Loading_Bar_Front_Image) Loading_Bar_Front_Image->set_fill_amount(fill);
    invoke("Coin_Add", 0);
}

void Main_Selection::Coin_Add() {
    for (int i = 0; i < kWelcomeCoins; ++i)
        coins::generate(transform().position());
}

void Main_Selection::Burger_Btn() {
    // The burger starts with the choice of mixing tool.
    engine::runtime().load_scene("1_Machine_Selection");
}

void Main_Selection::Fries_Btn() {
    engine::runtime().load_scene("1_Fries_Making");
}

void Main_Selection::Juice_Btn() {
    engine::runtime().load_scene("Coke_Making_1");
}

}  // namespace game
