/*
 * Acts when escape is let go: after game over it clicks the home button if that is visible,
 * otherwise it sends Pausing or Resume according to whether the pause menu is showing.
 */
#include "game/drive/Drive_Back_Key.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/drive/SmoothFollow2D.h"

namespace game {

void Drive_Back_Key::update() {
    if (engine::Input::get_key_up(engine::Key::escape)) Back();
}

void Drive_Back_Key::Back() {
    if (SmoothFollow2D::isGameOver) {
        if (home && home->active_in_hierarchy())
            if (auto* b = home->get_component<engine::Button>()) b->click();
        return;
    }
    if (!pause) return;
    bool paused = pauseMenu && pauseMenu->active_in_hierarchy();
    pause->send_message(paused ? "Resume" : "Pausing");
}

}  // namespace game
