#pragma once
// Scenario hooks served by the runtime itself: the pointer and keys through the input layer,
// the advertising fake, the recorded sounds. The game adds its own (session fields, texts).

#include "engine/automation/scenario.h"

namespace engine {

struct FakeServices;

// Pointer positions in scenarios are world coordinates, turned into screen pixels by the
// main camera (or, with no camera yet, by a default 10-unit-high view).
Vec2 world_to_screen(Vec2 world);
Vec2 screen_to_world(Vec2 screen);
ScenarioHooks runtime_scenario_hooks(FakeServices* fakes);

}  // namespace engine
