#include "game/kitchen/check/Btn_Script_For_Complete_Pop_Up.h"

#include "game/kitchen/check/kitchen_exit.h"
#include "game/shell/session/GameManager1.h"

namespace game {

void Btn_Script_For_Complete_Pop_Up::describe(
    engine::ClassBuilder<Btn_Script_For_Complete_Pop_Up>& b) {
    b.method("Home_Btn", &Btn_Script_For_Complete_Pop_Up::Home_Btn)
        .method("Continue_Btn", &Btn_Script_For_Complete_Pop_Up::Continue_Btn);
}

void Btn_Script_For_Complete_Pop_Up::leave_to(const char* scene) {
    // The order flow ends only when the child really leaves; a missing scene keeps it.
    if (kitchen_exit::leave(Loading_Panel.get(), scene, "complete pop-up"))
        GameManager1::Instance()._G_Order_Mode = 0;
}

void Btn_Script_For_Complete_Pop_Up::Home_Btn() {
    leave_to("0_0_Main_Scene");
}

void Btn_Script_For_Complete_Pop_Up::Continue_Btn() {
    leave_to("Order_Scene");
}

}  // namespace game
