#pragma once
// The pedal panel: gas and brake held under the child's thumbs, and the speedometer. It finds
// the vehicle a moment after the scene starts; pedals pressed before that (or in a scene
// without a vehicle spawner) do nothing, but a pedal still held down when the vehicle is
// found drives from then on, as a thumb resting on the gas expects. The brake only works once
// the gas has started the race, so a first press on the wrong pedal does not send the
// vehicle backwards.

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class CarController;
class SpeedMeter_Controller;

class CarInput : public engine::Component {
    SNACK_CLASS(CarInput)
  public:
    static constexpr double kFindDelay = 0.3;

    engine::Ref<game::SpeedMeter_Controller> SpeedMeter_Controller;  // named as its class
    // The hand on the gas pedal and its spoken prompt, until the first press.
    engine::Ref<engine::GameObject> gasHint;
    engine::Ref<engine::AudioSource> gasPrompt;

    void start() override;
    void update() override;

    void Gas();
    void Brake();
    void ReleaseGasBrake();

    CarController* driven() const { return carController.get(); }

    static void describe(engine::ClassBuilder<CarInput>& b) {
        b.method("Gas", &CarInput::Gas)
            .method("Brake", &CarInput::Brake)
            .method("ReleaseGasBrake", &CarInput::ReleaseGasBrake)
            .field("isSpeedUp", &CarInput::isSpeedUp)
            .field("isSpeedDown", &CarInput::isSpeedDown);
    }

  private:
    engine::Routine find_vehicle();
    bool race_started() const;

    bool isSpeedUp = false;
    bool isSpeedDown = false;
    engine::Ref<CarController> carController;
    // A pedal pressed before the vehicle was found and not let go since: 1 gas, -1 brake.
    int held_early_ = 0;
};

// Sits on a pedal: pressing it calls `press` on the panel, letting go calls `release`, so a
// pedal works for as long as a finger holds it.
class Pedal : public engine::Component {
    SNACK_CLASS(Pedal)
  public:
    engine::Ref<CarInput> panel;
    bool gas = true;  // false: the brake

    void on_pointer_down(const engine::PointerEvent& e) override;
    void on_pointer_up(const engine::PointerEvent& e) override;
    void on_disable() override;

    bool held() const { return held_; }

  private:
    bool held_ = false;
};

}  // namespace game
