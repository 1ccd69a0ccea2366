/*
 * Draws a plain title card and can move a scene on by itself after a delay. The two parts are
 * independent: a scene that calls only title_card stays where it is.
 */
#include "game/scenes/placeholder_scene.h"

namespace game {

void SceneTimer::start() {
    // With no next scene set, the routine never starts and the scene stays.
    if (!next_scene.empty()) start_routine(go_on());
}

engine::Routine SceneTimer::go_on() {
    co_await engine::wait(seconds);
    engine::runtime().load_scene(next_scene);
}

void build_placeholder(engine::Scene& scene, const std::string& next, double seconds) {
    // The fields are filled in after the component is added, so this relies on start() running
    // later, once the scene is built.
    auto& timer = scene.create("Scene Timer").add_component<SceneTimer>();
    timer.next_scene = next;
    timer.seconds = seconds;
}

}  // namespace game

#include "game/scenes/scene_kit.h"

namespace game {

void title_card(engine::Scene& s, const std::string& title) {
    kit::camera(s, 5, {0.99f, 0.85f, 0.55f, 1});
    kit::sprite(s, "Coin", "coin", {-3, -1, 0});
    kit::sprite(s, "Star", "star", {3, -1, 0});
    kit::sprite(s, "Bun", "burger_bun_top", {0, -0.5f, 0});
    engine::Canvas& c = kit::canvas(s);
    kit::text(s, "Title", c.transform(), title, {{0.5f, 0.8f}, {0, 0}, {900, 120}}, 72);
}

}  // namespace game
