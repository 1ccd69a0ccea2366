/*
 * Both handlers load Scene_Name; Mini_Game first destroys the kept dishes, which would otherwise
 * outlive the scene change.
 */
#include "game/shell/menus/Next_Btn.h"

#include "engine/services/services.h"
#include "game/shell/menus/kept_dishes.h"

namespace game {

void Next_Btn::Next_Btn_() {
    engine::runtime().load_scene(Scene_Name);
    engine::Services::ads().show_interstitial("onNext");
}

void Next_Btn::Mini_Game() {
    kept_dishes::clear();
    engine::runtime().load_scene(Scene_Name);
}

}  // namespace game
