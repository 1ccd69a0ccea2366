#pragma once
// The phone's back key (escape on a keyboard) leaves the station the way its home button
// does: the button's own operation is called (or, with no operation named, the button is
// clicked), once, however often the key is pressed.

#include <string>

#include "engine/core/engine.h"

namespace game {

class Back_Key_Home : public engine::Component {
    SNACK_CLASS(Back_Key_Home)
  public:
    engine::Ref<engine::GameObject> Home_Button;
    std::string Home_Call = "_Home_Btn_Selection";
    bool gone = false;

    void update() override;

    static void describe(engine::ClassBuilder<Back_Key_Home>& b) {
        b.field("Home_Call", &Back_Key_Home::Home_Call).field("gone", &Back_Key_Home::gone);
    }
};

}  // namespace game
