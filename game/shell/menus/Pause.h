#pragma once
// The drive's pause menu. Every way out of it puts the clock back to normal speed.

#include "engine/core/engine.h"

namespace game {

class Pause : public engine::Component {
    SNACK_CLASS(Pause)
  public:
    engine::Ref<engine::GameObject> PauseMen;

    void start() override;

    void Pausing();
    void Resume();
    void Retry();
    void Exit();

    static void describe(engine::ClassBuilder<Pause>& b) {
        b.method("Pausing", &Pause::Pausing)
            .method("Resume", &Pause::Resume)
            .method("Retry", &Pause::Retry)
            .method("Exit", &Pause::Exit);
    }
};

}  // namespace game
