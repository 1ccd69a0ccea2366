/*
 * Spawns a randomly picked vehicle, marks it as self-driving, sets it going at kCruise and
 * silences its engine after a short delay. instance is set before the checks, so playerCar can be
 * empty and its users must test it.
 */
#include "game/drive/StartPoint1.h"

#include "engine/core/log.h"
#include "game/drive/CarController.h"
#include "game/drive/MultiPlayer_Controller.h"

namespace game {

void StartPoint1::start() {
    instance = this;
    if (cars.empty()) {
        engine::log::write(engine::log::Level::error, "StartPoint1: no vehicle templates");
        return;
    }
    auto pick = static_cast<std::size_t>(engine::random().range(0, static_cast<int>(cars.size())));
    engine::GameObject* copy = place_vehicle(cars, pick, transform());
    playerCar = copy ? vehicle_controller(*copy) : nullptr;
    if (!playerCar) return;
    playerCar->isAI = true;
    playerCar->Acceleration();
    playerCar->waitPower();
    playerCar->maxSpeed = kCruise;
    invoke("wait", kQuietAfter);
}

void StartPoint1::wait() {
    if (playerCar && playerCar->EngineSoundS) playerCar->EngineSoundS->volume = 0;
}

}  // namespace game
