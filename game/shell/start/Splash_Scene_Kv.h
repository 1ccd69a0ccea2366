#pragma once
// A splash script that waits to be told: Start_Action waits 2.7 s and loads the hub.

#include "engine/core/engine.h"

namespace game {

class Splash_Scene_Kv : public engine::Component {
    SNACK_CLASS(Splash_Scene_Kv)
  public:
    static constexpr double kWait = 2.7;
    void Start_Action();

    static void describe(engine::ClassBuilder<Splash_Scene_Kv>& b) {
        b.method("Start_Action", &Splash_Scene_Kv::Start_Action);
    }
};

}  // namespace game
