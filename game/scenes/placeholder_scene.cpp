#include "game/scenes/placeholder_scene.h"

namespace game {

void SceneTimer::start() {
    if (!next_scene.empty()) start_routine(go_on());
}

engine::Routine SceneTimer::go_on() {
    co_await engine::wait(seconds);
    engine::runtime().load_scene(next_scene);
}

void build_placeholder(engine::Scene& scene, const std::string& next, double seconds) {
    auto& timer = scene.create("Scene Timer").add_component<SceneTimer>();
    timer.next_scene = next;
    timer.seconds = seconds;
}

}  // namespace game
