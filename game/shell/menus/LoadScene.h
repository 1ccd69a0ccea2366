#pragma once
// A button script: LoadMe loads the hub (position 1 of the build list).

#include "engine/core/engine.h"

namespace game {

class LoadScene : public engine::Component {
    SNACK_CLASS(LoadScene)
  public:
    void LoadMe() { engine::runtime().load_scene(1); }

    static void describe(engine::ClassBuilder<LoadScene>& b) {
        b.method("LoadMe", &LoadScene::LoadMe);
    }
};

}  // namespace game
