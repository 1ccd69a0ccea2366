#pragma once
// The ten delivery vehicles as templates the spawners copy: a root named after the vehicle
// ("car0" …), its body first (tagged "Car", carrying the CarController, the two wheel joints,
// the engine's hum, the coin trigger, the dust and the exhaust), then the two wheels.

#include <cstddef>
#include <vector>

#include "engine/core/prefab.h"

namespace game::drive {

engine::Prefab vehicle_template(std::size_t index);
// All ten, indexed like the saved "SelectedCar".
std::vector<engine::Prefab> vehicle_templates();

}  // namespace game::drive
