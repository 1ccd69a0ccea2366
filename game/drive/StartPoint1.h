#pragma once
// The spawner of the self-running backdrop: a random vehicle that drives itself along the
// route with its engine quiet, slower than a child's.

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/prefab.h"

namespace game {

class CarController;

class StartPoint1 : public engine::Component {
    SNACK_CLASS(StartPoint1)
  public:
    static constexpr float kCruise = 12;
    static constexpr double kQuietAfter = 0.1;

    static inline engine::Ref<StartPoint1> instance;

    std::vector<engine::Prefab> cars;
    engine::Ref<CarController> playerCar;

    void start() override;
    void wait();

    static void describe(engine::ClassBuilder<StartPoint1>& b) {
        b.method("wait", &StartPoint1::wait).static_value("instance", [] {
            return engine::Value{static_cast<bool>(instance)};
        });
    }
};

}  // namespace game
