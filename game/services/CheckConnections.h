#pragma once
// The no-internet notice: from a second after the scene starts, once a second, shows `obj`
// while the device has no network and hides it again once it has.

#include "engine/core/engine.h"

namespace game {

class CheckConnections : public engine::Component {
    SNACK_CLASS(CheckConnections)
  public:
    static constexpr double kEvery = 1;  // game seconds between looks at the network

    engine::Ref<engine::GameObject> obj;

    void start() override;

  private:
    engine::Routine watch();
};

}  // namespace game
