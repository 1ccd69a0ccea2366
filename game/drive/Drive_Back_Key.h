#pragma once
// The back key on a route: during the drive it opens the pause menu and closes it again;
// once the delivery is done it takes the win menu's way home.

#include "engine/core/engine.h"

namespace game {

class Drive_Back_Key : public engine::Component {
    SNACK_CLASS(Drive_Back_Key)
  public:
    engine::Ref<engine::GameObject> pause;      // carries Pause
    engine::Ref<engine::GameObject> pauseMenu;  // shown while paused
    engine::Ref<engine::GameObject> home;       // the win menu's home button

    void update() override;
    void Back();

    static void describe(engine::ClassBuilder<Drive_Back_Key>& b) {
        b.method("Back", &Drive_Back_Key::Back);
    }
};

}  // namespace game
