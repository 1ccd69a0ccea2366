#include "game/shell/menus/Next_Btn.h"

#include "engine/services/services.h"

namespace game {

void Next_Btn::Next_Btn_() {
    engine::runtime().load_scene(Scene_Name);
    engine::Services::ads().show_interstitial("onNext");
}

void Next_Btn::Mini_Game() {
    for (const char* kept : {"All_Burger", "Boxes_Active", "Glass_Active"})
        engine::destroy(engine::find(kept));
    engine::runtime().load_scene(Scene_Name);
}

}  // namespace game
