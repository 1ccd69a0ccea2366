#pragma once
// The splash script: keeps the screen awake, fills its bar and moves on to the hub.

#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace game {

class Splash : public engine::Component {
    SNACK_CLASS(Splash)
  public:
    static constexpr double kWait = 3.0;
    static constexpr float kFillPerSecond = 0.35f;

    engine::Ref<engine::Image> fill;

    // The app is starting: no advert of any kind until the hub, and the sound switches
    // saved as on if this is the first start.
    void awake() override;
    void start() override;
    void update() override;
};

}  // namespace game
