#pragma once
// Puts the child's vehicle on the route: a copy of the vehicle chosen in the packing scene
// (the saved "SelectedCar"; anything missing or out of range is the free vehicle 0), or in a
// run started from the drive's home the vehicle chosen there, at the spawner's place, with
// the player's power and then the vehicle's upgrades.

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/prefab.h"

namespace game {

class CarController;

class MultiPlayer_Controller : public engine::Component {
    SNACK_CLASS(MultiPlayer_Controller)
  public:
    static inline engine::Ref<MultiPlayer_Controller> instance;

    std::vector<engine::Prefab> cars;  // indexed like the saved "SelectedCar"
    engine::Ref<CarController> playerCar;
    bool isRace = false;  // the gas has been pressed

    void start() override;

    static void describe(engine::ClassBuilder<MultiPlayer_Controller>& b) {
        b.field("isRace", &MultiPlayer_Controller::isRace).static_value("instance", [] {
            return engine::Value{static_cast<bool>(instance)};
        });
    }
};

// The vehicle this run drives: the drive home's choice in a run started there, else the
// packing scene's.
std::size_t vehicle_for_run();
// The vehicle under a copy of a vehicle template: its first child's controller.
CarController* vehicle_controller(engine::GameObject& copy);
// A copy of `cars[index]` at the spawner's place and turn; none for an empty list.
engine::GameObject* place_vehicle(const std::vector<engine::Prefab>& cars, std::size_t index,
                                  const engine::Transform& at);

}  // namespace game
