// The busiest delivery route, one frame at a time: the vehicle under full gas, the ground,
// every coin and hazard awake (the boulders released, the stones falling), with the run
// manager, the camera and every script of the scene ticking. Goal: under 1 ms a frame on one
// core. What the physics layer adds over plain Box2D is measured on the drive-like world of
// physics_bench.cpp.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.h"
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

}  // namespace
