#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/fx/particle_system.h"

using namespace engine;

namespace {

// Frames of 0.25 s: an exact binary fraction, so sums of frame times carry no rounding.
constexpr double kDt = 0.25;

struct ParticleFixture : ::testing::Test {
    Engine e;
    GameObject* obj = nullptr;
    ParticleSystem* ps = nullptr;

    void SetUp() override {
        e.register_scene("S", [](Scene&) {});
        e.start("S");
        obj = &e.create_object("fx");
        ps = &obj->add_component<ParticleSystem>();
        ps->main.start_lifetime = 100;  // nothing dies unless a test wants it to
        ps->emission.rate_over_time = 10;
    }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kDt)
            e.frame(kDt);
    }
};

TEST_F(ParticleFixture, PlayOnAwakeEmitsAtTheRateAndStopKeepsLivingParticles) {
    EXPECT_TRUE(ps->is_playing());
    run(1);
    EXPECT_EQ(ps->particle_count(), 10u);

    ps->stop();
    run(1);
    EXPECT_FALSE(ps->is_playing());
    EXPECT_EQ(ps->particle_count(), 10u);  // no new ones, old ones live on
    EXPECT_TRUE(ps->is_alive());

    ps->stop(true);
    EXPECT_FALSE(ps->is_alive());

    ps->play();
    run(0.5);
    EXPECT_EQ(ps->particle_count(), 5u);
}

TEST_F(ParticleFixture, EmissionOffMakesNoParticlesWhilePlaying) {
    ps->emission.enabled = false;
    ps->emission.bursts = {{0, 20}};
    run(2);
    EXPECT_TRUE(ps->is_playing());
    EXPECT_EQ(ps->particle_count(), 0u);

    ps->emission.enabled = true;  // the rate picks up from here
    run(1);
    EXPECT_EQ(ps->particle_count(), 10u);
}

TEST_F(ParticleFixture, NonLoopingSystemStopsAfterItsDurationAndItsParticlesDie) {
    ps->main.looping = false;
    ps->main.duration = 1;
    ps->main.start_lifetime = 0.5f;
    ps->stop(true);
    ps->play();
    run(1);
    EXPECT_FALSE(ps->is_playing());
    EXPECT_FLOAT_EQ(ps->time(), 1.0f);
    EXPECT_TRUE(ps->is_alive());  // the last ones are still flying
    run(0.5);
    EXPECT_EQ(ps->particle_count(), 0u);
    EXPECT_FALSE(ps->is_alive());
}

TEST_F(ParticleFixture, BurstsFireOncePerCycleOfALoopingSystem) {
    ps->main.duration = 1;
    ps->emission.rate_over_time = 0;
    ps->emission.bursts = {{0, 5}, {0.5f, 2}};
    run(2.75);  // three cycles begun (at 0, 1 and 2), each past its burst at 0.5
    EXPECT_EQ(ps->particle_count(), 3u * 5 + 3u * 2);
}

// Progress is game time × simulation speed: speed 2 doubles it, time scale 0 freezes it.
TEST_F(ParticleFixture, ProgressFollowsSimulationSpeedAndTimeScale) {
    struct Case {
        float simulation_speed;
        double time_scale;
        float cycle_time;
        std::size_t particles;
    };
    const Case cases[] = {{1, 1, 0.5f, 5}, {2, 1, 1.0f, 10}, {0.5f, 1, 0.25f, 2},
                          {1, 0, 0, 0},    {2, 0, 0, 0},     {1, 2, 1.0f, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "speed " << c.simulation_speed << " scale " << c.time_scale);
        ps->stop(true);
        ps->main.simulation_speed = c.simulation_speed;
        ps->main.start_speed = 1;
        ps->spread_degrees = 0;  // straight up
        e.set_time_scale(c.time_scale);
        ps->play();
        run(0.5);
        EXPECT_FLOAT_EQ(ps->time(), c.cycle_time);
        EXPECT_EQ(ps->particle_count(), c.particles);
        // The oldest particle has flown for (its age) seconds at speed 1.
        float top = 0;
        for (const Particle& p : ps->particles())
            top = std::max(top, p.position.y);
        EXPECT_NEAR(top, c.particles ? c.cycle_time - 1.0f / 10 : 0, 1e-4);
    }
}

TEST_F(ParticleFixture, ParticlesCarryStartValuesAndFallWithGravity) {
    ps->stop(true);
    ps->emission.rate_over_time = 0;
    ps->main.start_color = Color{1, 0, 0, 0.5f};
    ps->main.start_size = 0.3f;
    ps->main.start_speed = 0;
    ps->main.gravity_modifier = 1;
    obj->transform().set_position({2, 3, 0});
    ps->emit(1);
    run(1);
    ASSERT_EQ(ps->particle_count(), 1u);
    const Particle& p = ps->particles()[0];
    EXPECT_EQ(p.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(p.size, 0.3f);
    EXPECT_FLOAT_EQ(p.age, 1.0f);
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-4);
    EXPECT_LT(p.position.y, 3.0f);
    EXPECT_FLOAT_EQ(p.position.x, 2.0f);
}

TEST_F(ParticleFixture, SwitchingTheObjectOffClearsAndOnRestartsTheEffect) {
    run(1);
    obj->set_active(false);
    EXPECT_FALSE(ps->is_alive());
    run(1);  // not simulated while off
    EXPECT_EQ(ps->particle_count(), 0u);
    obj->set_active(true);
    EXPECT_TRUE(ps->is_playing());
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
    run(0.5);
    EXPECT_EQ(ps->particle_count(), 5u);
}

TEST(ParticleSystem, SameSeedEmitsTheSameParticles) {
    auto directions = [](std::uint64_t seed) {
        Engine e;
        e.random().seed(seed);
        e.register_scene("S", [](Scene&) {});
        e.start("S");
        auto& ps = e.create_object("fx").add_component<ParticleSystem>();
        ps.emission.rate_over_time = 0;
        ps.emit(8);
        std::vector<float> out;
        for (const Particle& p : ps.particles())
            out.push_back(p.velocity.x);
        return out;
    };
    EXPECT_EQ(directions(7), directions(7));
    EXPECT_NE(directions(7), directions(8));
}

TEST_F(ParticleFixture, DestroyedSystemIsDroppedAndTheOthersGoOn) {
    GameObject& doomed = e.create_object("doomed");
    doomed.add_component<ParticleSystem>();
    run(0.5);
    destroy(&doomed);
    ps->stop(true);
    ps->play();
    run(1);  // under the address sanitizer this also proves nothing touched the dead one
    EXPECT_EQ(ps->particle_count(), 10u);
}

}  // namespace

// Confetti: each particle takes one colour of the palette and a speed within the variation,
// and over many particles every colour and a spread of speeds turn up.
TEST_F(ParticleFixture, PaletteAndSpeedVariationSpreadOverTheBurst) {
    ps->stop(true);
    ps->emission.rate_over_time = 0;
    const std::vector<Color> palette = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    ps->main.start_colors = palette;
    ps->main.start_speed = 4;
    ps->main.start_speed_variation = 0.5f;
    ps->emit(200);
    std::vector<int> seen(palette.size());
    float slowest = 10, fastest = 0;
    for (const Particle& p : ps->particles()) {
        auto it = std::find(palette.begin(), palette.end(), p.color);
        ASSERT_NE(it, palette.end());
        ++seen[static_cast<std::size_t>(it - palette.begin())];
        float speed = std::hypot(p.velocity.x, p.velocity.y);
        slowest = std::min(slowest, speed);
        fastest = std::max(fastest, speed);
    }
    for (int n : seen)
        EXPECT_GT(n, 30);
    EXPECT_GE(slowest, 2.0f - 1e-4f);
    EXPECT_LE(fastest, 4.0f + 1e-4f);
    EXPECT_LT(slowest, 2.3f);
    EXPECT_GT(fastest, 3.7f);
}
