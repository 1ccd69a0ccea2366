#include "game/shell/start/scene_flow.h"

#include <cmath>

#include "engine/core/engine.h"

namespace game {

engine::Routine load_scene_after(double seconds, std::string scene) {
    co_await engine::wait(seconds);
    engine::runtime().load_scene(scene);
}

double rounded_aspect(int width, int height) {
    if (height <= 0) return 1;
    // The ratio is taken in single precision first, as the screen reports it.
    float ratio = static_cast<float>(width) / static_cast<float>(height);
    return std::nearbyint(static_cast<double>(ratio) * 100.0) / 100.0;
}

}  // namespace game
