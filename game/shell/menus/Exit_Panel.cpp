#include "game/shell/menus/Exit_Panel.h"

#include "engine/input/input.h"
#include "engine/services/services.h"
#include "game/shell/consent/GrownUpGate.h"
#include "game/shell/consent/Parent_Settings.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/session/show.h"

namespace game {

void Exit_Panel::update() {
    if (!engine::Input::get_key_up(engine::Key::escape)) return;
    // The grown-ups' panels answer the back key themselves: it closes them, not the game.
    if (GrownUpGate::holds_back_key() || Parent_Settings::holds_back_key()) return;
    show(Exit_Panel_Pop_Up, true);
    show(All_Btn, false);
    show(All_Panel, false);
    show(Rate_Us_Panel, false);
}

void Exit_Panel::Exit_Panel_Yes_Btn() {
    engine::Services::device().quit();
}

void Exit_Panel::Exit_Panel_No_Btn() {
    show(Exit_Panel_Pop_Up, false);
    // The restaurant always comes back; before the privacy policy is accepted the menu stays
    // hidden and the consent panel, which the pop-up never hid, is what the player meets.
    show(All_Panel, true);
    if (engine::prefs().get_int(keys::PrivacyPolicy) == 1) show(All_Btn, true);
}

}  // namespace game
