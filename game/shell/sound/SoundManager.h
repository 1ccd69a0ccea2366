#pragma once
// Keeps the task-complete and level-complete bursts alive across scene changes. The first
// keeper registers and stays; one found in a later scene does nothing.

#include "engine/core/engine.h"
#include "engine/fx/particle_system.h"

namespace game {

class SoundManager : public engine::Component {
    SNACK_CLASS(SoundManager)
  public:
    static inline engine::Ref<SoundManager> Instance;

    engine::Ref<engine::ParticleSystem> _TaskCompletePart, _LevelCompletePart;

    void start() override;
    void TaskCompleteParticel();
    void LevelCompleteParticel();

    static void describe(engine::ClassBuilder<SoundManager>& b);
};

}  // namespace game
