#pragma once
// A move set up in the scene and switched on by a script: enabling the component sends its
// object to `to` (world) over `time`, with `ease`. Switched off again, the move stops.

#include "engine/core/engine.h"
#include "engine/tween/ease.h"

namespace game {

class MoveTween : public engine::Component {
    SNACK_CLASS(MoveTween)
  public:
    engine::Vec3 to{};
    float time = 1;
    engine::Ease ease = engine::Ease::InOutQuad;

    void on_enable() override;
    void on_disable() override;

    static void describe(engine::ClassBuilder<MoveTween>& b) { b.field("time", &MoveTween::time); }
};

}  // namespace game
