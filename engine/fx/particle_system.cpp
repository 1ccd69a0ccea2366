#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
// A cycle shorter than this is taken as this long, so a zero duration cannot spin forever.
constexpr float kShortestCycle = 0.01f;
}  // namespace

void ParticleSystem::describe(ClassBuilder<ParticleSystem>& b) {
    b.method("Play", &ParticleSystem::play)
        .method("Stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::stop))
        .method("Clear", &ParticleSystem::clear);
}

void ParticleSystem::play() {
    if (playing_) return;
    playing_ = true;
    cycle_time_ = 0;
    emit_carry_ = 0;
}

void ParticleSystem::stop(bool clear_particles) {
    playing_ = false;
    if (clear_particles) particles_.clear();
}

void ParticleSystem::emit(int n) {
    if (n > 0) spawn(n);
}

void ParticleSystem::on_enable() {
    game_object().scene().engine().ensure_module<ParticleModule>().add(*this, listed_);
    if (main.play_on_awake) {
        particles_.clear();
        playing_ = false;
        play();
    }
}

void ParticleSystem::on_disable() {
    stop(true);
}

bool ParticleSystem::tick(float dt) {
    if (!live() || destroying()) {
        listed_.value = false;
        return false;
    }
    simulate(dt);
    return true;
}

void ParticleSystem::simulate(float dt) {
    float step = dt * std::max(main.simulation_speed, 0.0f);
    if (!(step > 0)) return;

    const float fall = main.gravity_modifier * kGravity * step;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += step;
        if (p.age >= p.lifetime) {
            p = particles_.back();  // order does not matter to the renderer
            particles_.pop_back();
            continue;
        }
        p.velocity.y -= fall;
        p.position += p.velocity * step;
        ++i;
    }

    const float duration = std::max(main.duration, kShortestCycle);
    float remaining = step;
    while (playing_ && remaining > 0) {
        float part = std::min(remaining, duration - cycle_time_);
        run_cycle(cycle_time_, cycle_time_ + part);
        cycle_time_ += part;
        remaining -= part;
        if (cycle_time_ < duration) break;
        if (main.looping) {
            cycle_time_ = 0;
        } else {
            cycle_time_ = duration;
            playing_ = false;
        }
    }
}

void ParticleSystem::run_cycle(float from, float to) {
    if (!emission.enabled) return;
    emit_carry_ += std::max(emission.rate_over_time, 0.0f) * (to - from);
    int n = static_cast<int>(emit_carry_);
    emit_carry_ -= static_cast<float>(n);
    for (const ParticleBurst& b : emission.bursts)
        if (b.time >= from && b.time < to) n += std::max(b.count, 0);
    spawn(n);
}

void ParticleSystem::spawn(int n) {
    int room = std::max(main.max_particles, 0) - static_cast<int>(particles_.size());
    n = std::min(n, room);
    if (n <= 0) return;
    const Vec3 origin = transform().position();
    const Vec3 up = transform().up();
    const float base = std::atan2(up.y, up.x);
    const float half = std::clamp(spread_degrees, 0.0f, 360.0f) * 0.5f;
    Random& rng = game_object().scene().engine().random();
    for (int i = 0; i < n; ++i) {
        float a = base + (half > 0 ? rng.range(-half, half) * kDeg2Rad : 0.0f);
        Particle p;
        p.position = origin;
        p.velocity = Vec3{std::cos(a), std::sin(a), 0} * main.start_speed;
        p.lifetime = std::max(main.start_lifetime, 0.0f);
        p.color = main.start_color;
        p.size = main.start_size;
        particles_.push_back(p);
    }
}

void ParticleModule::on_animate(const Time& t) {
    const float dt = static_cast<float>(t.delta_time);
    systems_.tick([dt](ParticleSystem& ps) { return ps.tick(dt); });
}

}  // namespace engine
