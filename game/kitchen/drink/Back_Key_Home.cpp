/*
 * On release of the escape key, passes the press on to the home button by message or click.
 */
#include "game/kitchen/drink/Back_Key_Home.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace game {

void Back_Key_Home::update() {
    if (gone || !engine::Input::get_key_up(engine::Key::escape)) return;
    if (!Home_Button) {
        SNACK_WARN(name() << ": the back key has no home button to press");
        return;
    }
    // Set before the call so that later presses are ignored; without a button it stays false and a
    // later press tries again.
    gone = true;
    if (!Home_Call.empty()) {
        Home_Button->send_message(Home_Call);
    } else if (auto* b = Home_Button->get_component<engine::Button>()) {
        b->click();
    }
}

}  // namespace game
