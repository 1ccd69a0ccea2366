/*
 * Opens the hub on the consent panel or straight on its menu, by the saved policy value; a fresh
 * acceptance and an earlier one both go through open_menu.
 */
#include "game/shell/consent/PrivacyPanel_Ownn.h"

#include "engine/core/log.h"
#include "engine/services/services.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/session/show.h"

namespace game {

void PrivacyPanel_Ownn::start() {
    // Whatever is stored other than 1 leaves the panel up and the menu objects untouched.
    if (engine::prefs().get_int(keys::PrivacyPolicy) != 1) {
        if (Voice) Voice->play();
        return;
    }
    game_object().set_active(false);
    open_menu();
}

void PrivacyPanel_Ownn::AcceptPrivacyPolicy() {
    engine::prefs().set_int(keys::PrivacyPolicy, 1);
    engine::prefs().save();
    SNACK_TRACE("privacy policy accepted");
    open_menu();
    game_object().set_active(false);
}

void PrivacyPanel_Ownn::open_menu() {
    show(All_Btn, true);
    show(Exit_Panel, true);
    show(Rate_Us_Panel, true);
}

void PrivacyPolicyBtn::VisitWebsite() {
    engine::Services::ads().show_privacy_policy();
}

}  // namespace game
