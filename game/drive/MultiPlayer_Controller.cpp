/*
 * Chooses the vehicle index for this run, copies that template to the spawner's place and
 * publishes the result through instance and playerCar, where the pedals find it. start sets
 * instance before it can fail, so readers may see an instance whose playerCar is empty.
 * place_vehicle and vehicle_controller are shared with StartPoint1.
 */
#include "game/drive/MultiPlayer_Controller.h"

#include "engine/core/log.h"
#include "game/drive/CarController.h"
#include "game/drive/GameManager.h"
#include "game/drive/home/DriveHome.h"
#include "game/drive/home/DriveShop.h"
#include "game/drive/home/VehicleUpgrades.h"
#include "game/drive/vehicle_catalog.h"
#include "game/shell/session/saved_keys.h"

namespace game {

std::size_t vehicle_for_run() {
    if (DriveHome::homeRun) return DriveShop::chosen_vehicle();
    return drive::vehicle_index(engine::prefs().get_int(keys::SelectedCar));
}

CarController* vehicle_controller(engine::GameObject& copy) {
    // The controller may sit on the copy itself or on its first child; null means neither has one.
    if (auto* c = copy.get_component<CarController>()) return c;
    engine::Transform* first = copy.transform().child(0);
    return first ? first->game_object().get_component<CarController>() : nullptr;
}

engine::GameObject* place_vehicle(const std::vector<engine::Prefab>& cars, std::size_t index,
                                  const engine::Transform& at) {
    if (cars.empty()) return nullptr;
    // An index past the end falls back to the first template: 7 in a list of 5 becomes 0.
    if (index >= cars.size()) index = 0;
    engine::GameObject* copy = engine::runtime().instantiate(cars[index]);
    if (!copy) return nullptr;
    copy->transform().set_position(at.position());
    copy->transform().set_rotation(at.rotation());
    copy->set_active(true);
    return copy;
}

void MultiPlayer_Controller::start() {
    instance = this;
    std::size_t chosen = vehicle_for_run();
    engine::GameObject* copy = place_vehicle(cars, chosen, transform());
    if (!copy) {
        engine::log::write(engine::log::Level::error,
                           "MultiPlayer_Controller: no vehicle templates; nothing to drive");
        return;
    }
    playerCar = vehicle_controller(*copy);
    if (playerCar) {
        playerCar->waitPower();
        // The callback may run after this function has returned, so chosen is captured by value.
        playerCar->after_start = [chosen](CarController& car) {
            VehicleUpgrades::apply(car, chosen);
        };
    }
    GameManager::IsEndless = false;
}

}  // namespace game
