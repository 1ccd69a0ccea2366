#include "game/effects/ParticlePeriod.h"

#include "engine/core/log.h"
#include "engine/fx/particle_system.h"

namespace game {

void ParticlePeriod::awake() {
    if (PeriodTime != 0) return;
    auto* ps = game_object().get_component<engine::ParticleSystem>();
    if (!ps) return;
    float speed = ps->main.simulation_speed > 0 ? ps->main.simulation_speed : 1.0f;
    PeriodTime = ps->main.duration / speed;
    SNACK_TRACE("ParticlePeriod on '" << name() << "' takes the effect's period " << PeriodTime);
}

void ParticlePeriod::update() {
    if (!ParticleActiveNow) start_routine(cycle());
}

engine::Routine ParticlePeriod::cycle() {
    ParticleActiveNow = true;
    SNACK_TRACE("ParticlePeriod on '" << name() << "' starts a cycle");
    co_await engine::wait(PeriodTime);
    // Switching the object off ends this routine's waits, so the flag is cleared first and
    // the object comes straight back on, which restarts the effect.
    ParticleActiveNow = false;
    engine::GameObject& o = game_object();
    o.set_active(false);
    o.set_active(true);
}

}  // namespace game
