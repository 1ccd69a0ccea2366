/*
 * Keeps living particles in one unordered vector and adds to it by rate, by burst or on direct
 * request. Each step first ages, removes and moves the particles already there, then walks the
 * cycle clock through one or more pieces, and each piece spawns its newcomers already advanced to
 * the end of the step. That order matters, because newcomers added before the movement loop would
 * be moved twice. The cycle clock and the emission carry persist between steps, so frame length
 * does not change the average rate.
 */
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

void ParticleSystem::on_enable() {
    game_object().scene().engine().ensure_module<ParticleModule>().add(*this, listed_);
    if (main.play_on_awake) {
        particles_.clear();
        // Cleared first because play returns early on a playing system, which would keep the old
        // cycle time and carry.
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
    // Written as a negation so that a NaN step leaves here too, along with zero and negative ones.
    if (!(step > 0)) return;

    const float fall = main.gravity_modifier * kGravity * step;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += step;
        if (p.age >= p.lifetime) {
            p = particles_.back();  // order does not matter to the renderer
            particles_.pop_back();
            // The index stays put, since the particle swapped in from the back has not been aged
            // in this step yet.
            continue;
        }
        p.velocity.y -= fall;
        p.position += p.velocity * step;
        ++i;
    }

    const float duration = std::max(main.duration, kShortestCycle);
    float remaining = step;
    // With a duration of 5, a cycle time of 4.9 and a step of 0.3, the first piece covers 4.9 to 5
    // with a tail of 0.2; a looping system then runs 0 to 0.2 with no tail.
    while (playing_ && remaining > 0) {
        float part = std::min(remaining, duration - cycle_time_);
        remaining -= part;
        run_cycle(cycle_time_, cycle_time_ + part, remaining);
        cycle_time_ += part;
        if (cycle_time_ < duration) break;
        if (main.looping) {
            cycle_time_ = 0;
        } else {
            cycle_time_ = duration;
            playing_ = false;
        }
    }
}

// Particles born inside [from, to) of the cycle start with the age they would have reached by
// the end of the step (`tail` is the part of the step after `to`), so a long frame gives an
// even stream rather than a clump at the emitter.
void ParticleSystem::run_cycle(float from, float to, float tail) {
    if (!emission.enabled) return;
    const float rate = std::max(emission.rate_over_time, 0.0f);
    const float carry = emit_carry_;
    // With a rate of 10, a carry of 0.5 and a piece of 0.1 s, the sum is 1.5: one particle is born
    // (1 - 0.5) / 10 = 0.05 s into the piece, and 0.5 is carried on.
    emit_carry_ += rate * (to - from);
    const int n = static_cast<int>(emit_carry_);
    emit_carry_ -= static_cast<float>(n);
    for (int k = 1; k <= n; ++k) {
        // A zero rate leaves the carry below one, so n is 0 and this division is not reached.
        float born = from + (static_cast<float>(k) - carry) / rate;
        spawn(1, to - born + tail);
    }
    // The half-open range keeps a burst on a boundary between two pieces from firing in both.
    for (const ParticleBurst& b : emission.bursts)
        if (b.time >= from && b.time < to) spawn(b.count, to - b.time + tail);
}

void ParticleSystem::emit(int n) {
    spawn(n, 0);
}

void ParticleSystem::spawn(int n, float age) {
    // Room counts living particles, so whatever exceeds the limit is dropped, not postponed.
    int room = std::max(main.max_particles, 0) - static_cast<int>(particles_.size());
    n = std::min(n, room);
    const float lifetime = std::max(main.start_lifetime, 0.0f);
    if (n <= 0 || age >= lifetime) return;
    const Vec3 origin = transform().position();
    const Vec3 up = transform().up();
    const float base = std::atan2(up.y, up.x);
    const float half = std::clamp(spread_degrees, 0.0f, 360.0f) * 0.5f;
    const float fall = main.gravity_modifier * kGravity;
    const float variation = std::clamp(main.start_speed_variation, 0.0f, 1.0f);
    const int colours = static_cast<int>(main.start_colors.size());
    Random& rng = game_object().scene().engine().random();
    // Draws come from the engine's shared generator in the order angle, speed, colour, and are
    // skipped when they would change nothing; altering this shifts the later results of a seeded
    // run.
    for (int i = 0; i < n; ++i) {
        float a = base + (half > 0 ? rng.range(-half, half) * kDeg2Rad : 0.0f);
        float speed = main.start_speed;
        if (variation > 0) speed *= 1 - variation * rng.value();
        Particle p;
        p.velocity = Vec3{std::cos(a), std::sin(a), 0} * speed;
        // Position needs the launch velocity, so gravity is taken off the velocity only
        // afterwards. At age 1 with a modifier of 1, the particle has dropped 4.905 units and
        // gained 9.81 of downward speed.
        p.position = origin + p.velocity * age + Vec3{0, -0.5f * fall * age * age, 0};
        p.velocity.y -= fall * age;
        p.age = age;
        p.lifetime = lifetime;
        p.color = colours > 0 ? main.start_colors[static_cast<std::size_t>(
                                    colours > 1 ? rng.range(0, colours) : 0)]
                              : main.start_color;
        p.size = main.start_size;
        particles_.push_back(p);
    }
}

void ParticleModule::on_animate(const Time& t) {
    const float dt = static_cast<float>(t.delta_time);
    systems_.tick([dt](ParticleSystem& ps) { return ps.tick(dt); });
}

}  // namespace engine
