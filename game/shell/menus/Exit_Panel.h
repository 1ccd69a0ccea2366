#pragma once
// The exit pop-up of the hub, opened by the phone's back key (escape on a keyboard).

#include "engine/core/engine.h"

namespace game {

class Exit_Panel : public engine::Component {
    SNACK_CLASS(Exit_Panel)
  public:
    engine::Ref<engine::GameObject> Exit_Panel_Pop_Up;
    engine::Ref<engine::GameObject> All_Btn;
    engine::Ref<engine::GameObject> All_Panel;
    engine::Ref<engine::GameObject> Rate_Us_Panel;  // the other pop-up that gives way to it

    void update() override;

    void Exit_Panel_Yes_Btn();
    // Brings the menu back only once the privacy policy is accepted.
    void Exit_Panel_No_Btn();

    static void describe(engine::ClassBuilder<Exit_Panel>& b) {
        b.method("Exit_Panel_Yes_Btn", &Exit_Panel::Exit_Panel_Yes_Btn)
            .method("Exit_Panel_No_Btn", &Exit_Panel::Exit_Panel_No_Btn);
    }
};

}  // namespace game
