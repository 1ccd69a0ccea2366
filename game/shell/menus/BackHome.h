#pragma once
// A button script: LoadHome goes back to the start (position 0 of the build list).

#include "engine/core/engine.h"

namespace game {

class BackHome : public engine::Component {
    SNACK_CLASS(BackHome)
  public:
    void LoadHome() { engine::runtime().load_scene(0); }

    static void describe(engine::ClassBuilder<BackHome>& b) {
        b.method("LoadHome", &BackHome::LoadHome);
    }
};

}  // namespace game
