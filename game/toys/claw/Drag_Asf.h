#pragma once
// The joystick: dragged sideways it tilts its stick and drives the claw's carriage; let go it
// springs back. On the first visit it is the tutorial's first step, which then points at the
// grab button.

#include "engine/core/engine.h"

namespace game {

class Drag_Asf : public engine::Component {
    SNACK_CLASS(Drag_Asf)
  public:
    bool check = false;
    float moveAway = 0;
    engine::Ref<engine::GameObject> indicator;
    engine::Ref<engine::GameObject> handMove;  // the carriage
    engine::Ref<engine::GameObject> rotate;    // the stick
    bool Phase1 = false;
    bool _PlayHndlSnd = true;

    static constexpr float kMinX = -2.2f, kMaxX = 2.2f;
    static constexpr float kMiddle = 3.15f;  // local x of the joystick at rest
    static constexpr float kTilt = 30;

    void on_mouse_down() override;
    void on_mouse_up() override;
    void update() override;

    static void describe(engine::ClassBuilder<Drag_Asf>& b);

  private:
    engine::Vec3 offset_{};
    engine::Vec3 start_{};
};

}  // namespace game
