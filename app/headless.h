#pragma once
// The game without a display, on the virtual clock: a timed run (optionally ending with a
// screenshot) or a scenario.

#include "app/options.h"

namespace engine {
class Engine;
struct FakeServices;
}  // namespace engine

namespace app {
int run_headless(engine::Engine& engine, const Options& opt);
int run_scenario(engine::Engine& engine, const Options& opt, engine::FakeServices& fakes);
}  // namespace app
