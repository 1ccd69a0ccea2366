#pragma once
// Restarts its particle effect every `PeriodTime` seconds by switching its object off and on;
// a period of 0 takes the effect's own cycle length.

#include "engine/core/engine.h"

namespace game {

class ParticlePeriod : public engine::Component {
    SNACK_CLASS(ParticlePeriod)
  public:
    float PeriodTime = 0;

    void awake() override;
    void update() override;
    // Switched off from outside mid-cycle, the next time it is on starts a fresh cycle.
    void on_disable() override { ParticleActiveNow = false; }

    static void describe(engine::ClassBuilder<ParticlePeriod>& b) {
        b.field("PeriodTime", &ParticlePeriod::PeriodTime);
    }

  private:
    engine::Routine cycle();
    bool ParticleActiveNow = false;
};

}  // namespace game
