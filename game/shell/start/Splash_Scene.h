#pragma once
// A plainer splash script: waits a little longer, then loads the hub.

#include "engine/core/engine.h"

namespace game {

class Splash_Scene : public engine::Component {
    SNACK_CLASS(Splash_Scene)
  public:
    static constexpr double kWait = 3.1;
    void start() override;
};

}  // namespace game
