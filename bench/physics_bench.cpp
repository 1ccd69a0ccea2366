// The drive-like world (a car on two motor wheel joints over 600 units of hilly ground, 50
// coin trigger zones, 20 crates), stepped at 60 steps a second: once through our physics
// layer and once as the same world in plain Box2D, to see what the layer costs.

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/ratio.h"
#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"

namespace {

// Builds the same course twice, as engine objects in LayerWorld and as bare Box2D bodies in
// RawWorld, and times an equal number of steps on each. Both take the ground and all heights from
// hill, and both run one step before timing starts. Any change to one world needs its match in the
// other, because the ratio at the end shows the layer's cost only while the two are alike; the
// car_x counter helps to tell.
constexpr int kSteps = 600;  // ten seconds of driving per iteration
constexpr float kDt = 1.0f / 60.0f;

// The height stays within 2.5 of zero and the slope within about 0.2 (2 * 0.05 + 0.5 * 0.21), so
// the ground has no steep walls. hill(0) is 0, where the car starts.
float hill(float x) {
    return 2.0f * std::sin(x * 0.05f) + 0.5f * std::sin(x * 0.21f);
}

std::vector<engine::Vec2> ground_points() {
    std::vector<engine::Vec2> pts;
    // Steps of 2 are exact in float, so the last point at 610 is included: 311 points in all.
    for (float x = -10; x <= 610; x += 2)
        pts.push_back({x, hill(x)});
    return pts;
}

struct LayerWorld {
    engine::Engine e;
    engine::Physics2D* physics = nullptr;
    float car_x() { return engine::find("car")->transform().position().x; }

    LayerWorld() {
        using namespace engine;
        e.register_scene("Drive", [](Scene& s) {
            GameObject& ground = s.create("ground");
            ground.add_component<EdgeCollider2D>().set_points(ground_points());
            GameObject& car = s.create("car");
            car.transform().set_position({0, hill(0) + 2, 0});
            car.add_component<BoxCollider2D>().set_size({3, 0.6f});
            auto& body = car.add_component<Rigidbody2D>();
            body.set_mass(8);
            // A child of the car without a body of its own; RawWorld has it as a second fixture on
            // the car's body.
            GameObject& sensor = s.create("CoinTrigger", &car.transform());
            auto& st = sensor.add_component<BoxCollider2D>();
            st.set_size({3, 1});
            st.set_is_trigger(true);
            for (float ax : {-1.1f, 1.1f}) {
                GameObject& wheel = s.create("wheel");
                wheel.transform().set_position({ax, hill(0) + 1.1f, 0});
                wheel.add_component<CircleCollider2D>().set_radius(0.5f);
                auto& wb = wheel.add_component<Rigidbody2D>();
                auto& j = car.add_component<WheelJoint2D>();
                j.set_connected_body(&wb);
                // The anchor meets the wheel's centre: the car starts at height 2 and 2 - 0.9 is
                // 1.1, the wheel's height. With other numbers the joint would start under strain.
                j.set_anchor({ax, -0.9f});
                j.set_use_motor(true);
                j.set_motor({-1400, 1000});
            }
            for (int i = 0; i < 50; ++i) {
                GameObject& coin = s.create("coin");
                // Coins stand from x = 10 to 549 and the crates below from 25 to 557, all short of
                // the end of the ground at 610.
                float x = 10.0f + 11.0f * static_cast<float>(i);
                coin.transform().set_position({x, hill(x) + 1.5f, 0});
                auto& c = coin.add_component<CircleCollider2D>();
                c.set_radius(0.4f);
                c.set_is_trigger(true);
            }
            for (int i = 0; i < 20; ++i) {
                GameObject& crate = s.create("crate");
                float x = 25.0f + 28.0f * static_cast<float>(i);
                crate.transform().set_position({x, hill(x) + 0.6f, 0});
                crate.add_component<BoxCollider2D>();
                crate.add_component<Rigidbody2D>();
            }
        });
        e.start("Drive");
        physics = &Physics2D::get();
        physics->step(kDt);  // shapes built, joints formed
    }
};

// Gives Box2D a listener to call at each contact while doing next to nothing in it, so the plain
// world's step stays close to bare Box2D.
struct NullListener : b2ContactListener {
    int begins = 0, ends = 0;
    void BeginContact(b2Contact*) override { ++begins; }
    void EndContact(b2Contact*) override { ++ends; }
};

struct RawWorld {
    b2World world{b2Vec2(0, -9.81f)};
    NullListener listener;
    b2Body* car = nullptr;
    float car_x() { return car->GetPosition().x; }

    RawWorld() {
        world.SetContactListener(&listener);
        b2BodyDef gd;
        b2Body* ground = world.CreateBody(&gd);
        std::vector<b2Vec2> v;
        for (auto p : ground_points())
            v.push_back({p.x, p.y});
        // A Box2D chain collides on one side only, and its point order decides which. The second
        // pass adds the same points reversed, which makes the ground solid from both sides.
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) std::reverse(v.begin(), v.end());
            b2ChainShape chain;
            // The two extra points continue the end segments in a straight line, to x = -12 and x
            // = 612 in the first pass, so that contacts at the ends are smooth.
            chain.CreateChain(v.data(), static_cast<int32>(v.size()), v[0] + (v[0] - v[1]),
                              v.back() + (v.back() - v[v.size() - 2]));
            ground->CreateFixture(&chain, 0);
        }
        b2BodyDef cd;
        cd.type = b2_dynamicBody;
        cd.angularDamping = 0.05f;
        cd.position.Set(0, hill(0) + 2);
        car = world.CreateBody(&cd);
        b2PolygonShape chassis;
        chassis.SetAsBox(1.5f, 0.3f);
        car->CreateFixture(&chassis, 1);
        b2PolygonShape sensor;
        sensor.SetAsBox(1.5f, 0.5f);
        b2FixtureDef sf;
        // The density is left at Box2D's default of 0, so the sensor adds no mass to the car.
        sf.shape = &sensor;
        sf.isSensor = true;
        car->CreateFixture(&sf);
        b2MassData md;
        car->GetMassData(&md);
        // The inertia has to be scaled before the mass is overwritten, since the factor uses the
        // old mass. The chassis is 3 by 0.6 at density 1, so its mass is 1.8 and the inertia grows
        // by 8 / 1.8, about 4.4.
        md.I *= 8 / md.mass;
        md.mass = 8;
        car->SetMassData(&md);
        for (float ax : {-1.1f, 1.1f}) {
            b2BodyDef wd;
            wd.type = b2_dynamicBody;
            wd.angularDamping = 0.05f;
            wd.position.Set(ax, hill(0) + 1.1f);
            b2Body* wheel = world.CreateBody(&wd);
            b2CircleShape c;
            c.m_radius = 0.5f;
            wheel->CreateFixture(&c, 1.0f / (b2_pi * 0.25f));  // mass 1, as in the layer
            b2WheelJointDef jd;
            jd.Initialize(car, wheel, wheel->GetPosition(), b2Vec2(0, 1));
            jd.enableMotor = true;
            // Box2D takes radians: -1400 degrees a second is about -24.4, which on a wheel of
            // radius 0.5 is some 12 units a second to the right.
            jd.motorSpeed = -1400 * b2_pi / 180;
            jd.maxMotorTorque = 1000;
            // Turns 2 Hz and a damping ratio of 0.7 into stiffness and damping using both bodies'
            // masses, so it must come after the car's mass is set and the wheel has its fixture.
            // Masses 8 and 1 combine to 8/9, which gives a stiffness of about 140.
            b2LinearStiffness(jd.stiffness, jd.damping, 2, 0.7f, car, wheel);
            world.CreateJoint(&jd);
        }
        for (int i = 0; i < 50; ++i) {
            b2BodyDef bd;
            float x = 10.0f + 11.0f * static_cast<float>(i);
            bd.position.Set(x, hill(x) + 1.5f);
            b2Body* coin = world.CreateBody(&bd);
            b2CircleShape c;
            c.m_radius = 0.4f;
            b2FixtureDef fd;
            fd.shape = &c;
            fd.isSensor = true;
            coin->CreateFixture(&fd);
        }
        for (int i = 0; i < 20; ++i) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.angularDamping = 0.05f;
            float x = 25.0f + 28.0f * static_cast<float>(i);
            bd.position.Set(x, hill(x) + 0.6f);
            b2Body* crate = world.CreateBody(&bd);
            b2PolygonShape box;
            // SetAsBox takes half sizes, so the crate is 1 by 1. It starts 0.6 above the ground
            // line, leaving a small gap to fall through.
            box.SetAsBox(0.5f, 0.5f);
            crate->CreateFixture(&box, 1);
        }
        // The layer's default material: friction 0.4.
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                f->SetFriction(0.4f);
        world.Step(kDt, 8, 3);
    }
};

// How far the car got: both worlds should drive alike.
template <class World>
void report_drive(benchmark::State& state, World& w) {
    // Each iteration overwrites the counter, so the table shows the last world's distance.
    state.counters["car_x"] = w.car_x();
}

void BM_PhysicsDriveStep_Layer(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<LayerWorld>();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i)
            w->physics->step(kDt);
        state.PauseTiming();
        report_drive(state, *w);
        // Destroyed while the clock is stopped; left to the end of the loop body, the teardown
        // would be timed.
        w.reset();
        state.ResumeTiming();
    }
    // Counts steps as items, so the table also shows steps per second.
    state.SetItemsProcessed(state.iterations() * kSteps);
}

void BM_PhysicsDriveStep_RawBox2D(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<RawWorld>();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i)
            w->world.Step(kDt, 8, 3);
        state.PauseTiming();
        report_drive(state, *w);
        w.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}

}  // namespace

BENCHMARK(BM_PhysicsDriveStep_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsDriveStep_RawBox2D)->Unit(benchmark::kMillisecond);
// The two names must match the registered benchmarks exactly, or the reporter finds no time for
// them and prints no ratio.
SNACK_RATIO("physics layer / raw Box2D, bench world", "BM_PhysicsDriveStep_Layer",
            "BM_PhysicsDriveStep_RawBox2D", 1.05);
