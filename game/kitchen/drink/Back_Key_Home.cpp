#include "game/kitchen/drink/Back_Key_Home.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace game {

void Back_Key_Home::update() {
    if (gone || !engine::Input::get_key_up(engine::Key::escape)) return;
    if (!Home_Button) {
        SNACK_WARN(name() << ": the back key has no home button to press");
        return;
    }
    gone = true;
    Home_Button->send_message(Home_Call);
}

}  // namespace game
