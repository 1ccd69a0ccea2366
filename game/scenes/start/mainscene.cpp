// "MainScene": the snack truck revs up on the road (the engine-sound loading screen) while the
// loading panel below brings in the hub; a tap (or the panel's timeout) drives on.
#include "engine/audio/audio_source.h"
#include "game/scenes/kit/loading_panel.h"
#include "game/scenes/kit/scene_kit.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/shell/start/Loading.h"
#include "game/shell/start/MultiRez.h"

namespace {

using engine::Scene;

void build_mainscene(Scene& s) {
    engine::Camera& cam = game::kit::camera(s, 5, {0.55f, 0.85f, 1.0f, 1});
    cam.game_object().add_component<game::MultiRez>();
    game::kit::sprite(s, "Road", "road", {0, -3.6f, 0});
    game::kit::sprite(s, "Sun", "coin", {6.2f, 3.4f, 0})
        .transform()
        .set_local_scale({1.4f, 1.4f, 1});

    engine::GameObject& truck =
        game::kit::sprite(s, "Food_Truck", "food_truck", {0, 0.2f, 0}, nullptr, 2).game_object();
    truck.transform().set_local_scale({1.5f, 1.5f, 1});
    auto& sound = truck.add_component<engine::AudioSource>();
    sound.clip = "Engine";
    sound.loop = true;

    auto& loading = s.create("Loading").add_component<game::Loading>();
    loading.SceneLoadTime = 1;
    loading.enginesound = &sound;
    const float wheel_x[] = {-1.3f, 1.3f};
    for (int i = 0; i < 2; ++i) {
        auto& wheel = game::kit::sprite(s, i == 0 ? "Back_Wheel" : "Front_Wheel", "truck_wheel",
                                        {wheel_x[i], -0.75f, 0}, &truck.transform(), 3);
        loading.z[static_cast<std::size_t>(i)] = &wheel.game_object().add_component<game::Z>();
    }

    engine::Canvas& ui = game::kit::canvas(s, "Loading_Canvas");
    game::LoadingPanelSetup setup;
    setup.running = true;
    setup.compact = true;
    setup.unlocking = game::SceneUnlocking::FromSceneIndex;
    setup.scene_index = 1;  // the hub
    game::add_loading_panel(s, ui.transform(), setup);
}

}  // namespace

SNACK_SCENE("MainScene", build_mainscene);
