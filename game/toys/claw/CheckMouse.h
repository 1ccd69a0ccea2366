#pragma once
// A handle button beside the joystick: held, it moves the claw's carriage its way and tilts
// the stick; let go, the stick stands up again.

#include "engine/core/engine.h"

namespace game {

class CheckMouse : public engine::Component {
    SNACK_CLASS(CheckMouse)
  public:
    bool Mouse_Down = false;

    static constexpr float kStep = 0.04f;

    void on_mouse_down() override { Mouse_Down = true; }
    void on_mouse_up() override;
    void on_disable() override { Mouse_Down = false; }
    void update() override;

    static void describe(engine::ClassBuilder<CheckMouse>& b) {
        b.field("Mouse_Down", &CheckMouse::Mouse_Down);
    }
};

}  // namespace game
