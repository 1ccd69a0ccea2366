// The busiest delivery route, one frame at a time: the vehicle under full gas, the ground,
// every coin and hazard awake (the boulders released, the stones falling), with the run
// manager, the camera and every script of the scene ticking. Goal: under 1 ms a frame on one
// core. The same frames again with the physics layer timing itself, to see what it adds to
// Box2D's own step on a real route.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/ratio.h"
#include "engine/core/engine.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/drive/CarController.h"
#include "game/drive/MultiPlayer_Controller.h"
#include "game/drive/route_hazards.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/shell/session/fresh_start.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kBusiest = "Forest_GamePlay";  // the most hazards of the three

struct Route {
    engine::Engine e;
    game::CarController* car = nullptr;

    Route() {
        game::start_statics_fresh();
        e.register_scene(kBusiest, game::SceneRegistry::all().at(kBusiest));
        e.start(kBusiest);
        for (int i = 0; i < 30; ++i)
            e.frame(kFrame);
        car = game::MultiPlayer_Controller::instance->playerCar.get();
        car->HoriTemp = 1;
        // Everything that could move, moving: hidden boulders let go, bodies woken.
        e.for_each_object([](engine::GameObject& o) {
            if (o.get_component<game::Rolling_Controller>()) o.set_active(true);
            return true;
        });
        if (auto* stones = game::Stone_Controller::instance.get()) stones->IsStone = true;
        for (int i = 0; i < 5; ++i)
            e.frame(kFrame);
        e.for_each_object([](engine::GameObject& o) {
            if (auto* rb = o.get_component<engine::Rigidbody2D>()) rb->wake_up();
            return true;
        });
    }
};

void BM_DriveRouteFrame(benchmark::State& state) {
    auto route = std::make_unique<Route>();
    int frames = 0;
    for (auto _ : state) {
        route->e.frame(kFrame);
        // A fresh run before the vehicle reaches the finish, so every frame is a driving one.
        if (++frames == 60 * 20) {
            state.PauseTiming();
            // One engine at a time: the old run goes before the new one is built.
            route.reset();
            route = std::make_unique<Route>();
            frames = 0;
            state.ResumeTiming();
        }
    }
    state.SetLabel("goal: under 1 ms a frame");
}
BENCHMARK(BM_DriveRouteFrame)->Unit(benchmark::kMicrosecond);

// The same frames with the physics layer measuring itself: Box2D's own step against the
// layer's work around it (bringing bodies and colliders up to date, writing poses back,
// handing out contacts); the scripts' contact callbacks are counted apart.
void BM_DriveRoutePhysicsCosts(benchmark::State& state) {
    auto route = std::make_unique<Route>();
    engine::PhysicsCosts2D sum;
    auto add = [&] {
        const engine::PhysicsCosts2D& c = engine::Physics2D::get().costs();
        sum.steps += c.steps;
        sum.box2d_seconds += c.box2d_seconds;
        sum.layer_seconds += c.layer_seconds;
        sum.callback_seconds += c.callback_seconds;
    };
    engine::Physics2D::get().measure_costs(true);
    int frames = 0;
    for (auto _ : state) {
        route->e.frame(kFrame);
        if (++frames == 60 * 20) {
            state.PauseTiming();
            add();
            route.reset();
            route = std::make_unique<Route>();
            engine::Physics2D::get().measure_costs(true);
            frames = 0;
            state.ResumeTiming();
        }
    }
    add();
    double steps = static_cast<double>(std::max(sum.steps, 1LL));
    state.counters["box2d_us"] = sum.box2d_seconds * 1e6 / steps;
    state.counters["with_layer_us"] = (sum.box2d_seconds + sum.layer_seconds) * 1e6 / steps;
    state.counters["callbacks_us"] = sum.callback_seconds * 1e6 / steps;
    state.SetLabel("per physics step");
}
BENCHMARK(BM_DriveRoutePhysicsCosts)->Unit(benchmark::kMicrosecond);
SNACK_RATIO("physics layer / raw Box2D, forest route (per step)",
            "BM_DriveRoutePhysicsCosts#with_layer_us", "BM_DriveRoutePhysicsCosts#box2d_us", 1.05);

}  // namespace
