#pragma once
// A plain next button: on to Scene_Name, with an advert on the way; and the button into the
// mini games, which first clears away what the kitchen carried along.

#include <string>

#include "engine/core/engine.h"

namespace game {

class Next_Btn : public engine::Component {
    SNACK_CLASS(Next_Btn)
  public:
    std::string Scene_Name;

    void Next_Btn_();
    void Mini_Game();

    static void describe(engine::ClassBuilder<Next_Btn>& b) {
        b.field("Scene_Name", &Next_Btn::Scene_Name)
            .method("Next_Btn_", &Next_Btn::Next_Btn_)
            .method("Mini_Game", &Next_Btn::Mini_Game);
    }
};

}  // namespace game
