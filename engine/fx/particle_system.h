#pragma once
// Particle effects as the game logic sees them: play, stop, emission, start values and
// simulation speed. Particles are simple points (position, velocity, age, colour, size) that a
// renderer draws as coloured sprites; they advance on game time × simulation speed, so a
// time scale of 0 freezes them. Random start directions come from the engine's one generator,
// so a seeded run emits the same particles.

#include <span>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/tick_list.h"

namespace engine {

struct Particle {
    Vec3 position;  // world space
    Vec3 velocity;  // world units per second
    float age = 0;
    float lifetime = 1;
    Color color;
    float size = 1;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
};

class ParticleSystem : public Component {
    SNACK_CLASS(ParticleSystem)
  public:
    struct Main {
        float duration = 5;  // seconds of one cycle
        bool looping = true;
        bool play_on_awake = true;
        float start_lifetime = 5;
        float start_speed = 5;
        // 0..1: each particle's speed is start_speed × (1 − variation × a random 0..1), so a
        // burst fills its disc instead of flying out as one ring.
        float start_speed_variation = 0;
        float start_size = 1;
        Color start_color;
        // When not empty, each particle takes one of these at random instead of start_color
        // (confetti, fireworks).
        std::vector<Color> start_colors;
        float simulation_speed = 1;
        float gravity_modifier = 0;  // multiples of 9.81 units/s² downwards
        int max_particles = 1000;
    };
    struct Emission {
        bool enabled = true;
        float rate_over_time = 10;  // particles per second while playing
        std::vector<ParticleBurst> bursts;
    };

    Main main;
    Emission emission;
    // Start directions spread over this angle around the object's up direction (360: all round).
    float spread_degrees = 360;

    // Starts a new cycle (a system already playing goes on as it is).
    void play();
    // Stops emitting; living particles finish their lives unless clear_particles is set.
    void stop() { stop(false); }
    void stop(bool clear_particles);
    void clear() { particles_.clear(); }
    // Emits n particles at once, playing or not.
    void emit(int n);

    bool is_playing() const { return playing_; }
    bool is_emitting() const { return playing_ && emission.enabled; }
    // Playing, or particles still alive.
    bool is_alive() const { return playing_ || !particles_.empty(); }
    float time() const { return cycle_time_; }
    std::span<const Particle> particles() const { return particles_; }
    std::size_t particle_count() const { return particles_.size(); }

    // Advances by dt game seconds (the simulation speed applies on top); the particle module
    // calls it each frame while the system is enabled.
    void simulate(float dt);

    void on_enable() override;
    void on_disable() override;

    static void describe(ClassBuilder<ParticleSystem>& b);

  private:
    friend class ParticleModule;
    bool tick(float dt);
    void run_cycle(float from, float to, float tail);
    void spawn(int n, float age);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycle_time_ = 0;
    float emit_carry_ = 0;  // fraction of a particle owed by the emission rate
    NotCopied<bool> listed_;
};

// Advances every enabled particle system once per frame, after routines and delayed calls.
class ParticleModule : public Module {
  public:
    void add(ParticleSystem& ps, NotCopied<bool>& listed) { systems_.add(ps, listed); }
    void on_animate(const Time& t) override;
    // The systems a renderer should draw.
    template <class F>
    void for_each(F&& fn) const {
        systems_.for_each(fn);
    }

  private:
    TickList<ParticleSystem> systems_;
};

}  // namespace engine
