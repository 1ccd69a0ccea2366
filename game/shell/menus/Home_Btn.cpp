/*
 * Takes the player home, restarts the round, or moves on to the food selection. Both ways home end
 * in a delayed Invoke_home, but only _Home_Btn_Selection first clears the round and the kept
 * dishes.
 */
#include "game/shell/menus/Home_Btn.h"

#include "game/shell/menus/Next_Btn_DontDestroy_Burger.h"
#include "game/shell/menus/kept_dishes.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/saved_keys.h"

namespace game {

namespace {
void forget_round() {
    GameManager1& gm = GameManager1::Instance();
    gm._G_Machine = 0;
    gm._G_Eat = 0;
    gm._Generate = 0;
    gm.clear_round_flags();
}
}  // namespace

void Home_Btn::_Home_Btn_Selection() {
    forget_round();
    // The order controller and the burger are kept across scenes; home is where they end.
    engine::destroy(engine::find("Donut_Controller"));
    kept_dishes::clear();
    invoke("Invoke_home", kHomeDelay);
}

void Home_Btn::_Home_Main() {
    invoke("Invoke_home", kHomeDelay);
}

void Home_Btn::Invoke_home() {
    engine::runtime().load_scene("0_0_Main_Scene");
}

void Home_Btn::Retry() {
    // The same clearing as on the way home, but Donut_Controller is left alone and the scene loads
    // without a delay.
    forget_round();
    kept_dishes::clear();
    engine::runtime().load_scene("Weapons 2D");
}

void Home_Btn::Test() {
    auto& prefs = engine::prefs();
    // Adds to the stored fill, which Main_Selection reads in its start and puts on both bars.
    prefs.set_float(keys::SpriteFillAmount, prefs.get_float(keys::SpriteFillAmount) +
                                                Next_Btn_DontDestroy_Burger::kRoundProgress);
    engine::runtime().load_scene("Main_Selection");
}

}  // namespace game
