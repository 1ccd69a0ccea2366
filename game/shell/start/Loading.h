#pragma once
// The engine-sound loading screen: two wheels spin and the engine revs up in steps. It loads
// nothing itself; the scene's buttons or panel move on.

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "game/shell/start/Z.h"

namespace game {

class Loading : public engine::Component {
    SNACK_CLASS(Loading)
  public:
    float SceneLoadTime = 0;
    std::array<engine::Ref<Z>, 2> z;
    engine::Ref<engine::AudioSource> enginesound;

    void start() override;

    static void describe(engine::ClassBuilder<Loading>& b) {
        b.field("SceneLoadTime", &Loading::SceneLoadTime);
    }

  private:
    engine::Routine rev_up();
    void spin_wheels(float degrees_per_second);
    void pitch(float p);
};

}  // namespace game
