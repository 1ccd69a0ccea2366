#pragma once
// The drive camera: after every frame it puts the vehicle (the object tagged "Car") at the
// viewport point `position`, across at once and up and down with a short ease so the
// suspension's bounce does not shake the picture. It stands still once the run is over.

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace game {

class CarController;

class SmoothFollow2D : public engine::Component {
    SNACK_CLASS(SmoothFollow2D)
  public:
    static constexpr float kVerticalEase = 0.12f;  // seconds for the height to catch up

    static inline bool isGameOver = false;
    static inline bool isStart = false;

    engine::Vec2 position{0.3f, 0.5f};

    void start() override;
    void late_update() override;

    engine::GameObject* target_object() const { return target.get(); }

    static void describe(engine::ClassBuilder<SmoothFollow2D>& b) {
        b.static_field("isGameOver", &isGameOver).static_field("isStart", &isStart);
    }

  private:
    engine::Routine find_target();

    const char* targetTag = "Car";
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Camera> CurrentCam;
    engine::Ref<CarController> carController;
    bool placed_ = false;
};

}  // namespace game
