#include "game/shell/menus/Exit_Panel.h"

#include "engine/input/input.h"
#include "engine/services/services.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/session/show.h"

namespace game {

void Exit_Panel::update() {
    if (!engine::Input::get_key_up(engine::Key::escape)) return;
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
    if (engine::prefs().get_int(keys::PrivacyPolicy) == 1) {
        show(All_Btn, true);
        show(All_Panel, true);
    }
}

}  // namespace game
