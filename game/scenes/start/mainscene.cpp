// "MainScene": the snack truck revs up on the road (the engine-sound loading screen) while the
// loading panel below brings in the hub; a tap (or the panel's timeout) drives on.
#include "engine/audio/audio_source.h"
#include "game/scenes/kit/loading_panel.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/start/Loading.h"
#include "game/shell/start/MultiRez.h"

namespace {

using engine::GameObject;
using engine::Scene;
namespace kit = game::kit;

struct Wheel {
    const char* name;
    float x;  // from the truck's middle
};
constexpr Wheel kWheels[] = {{"Back_Wheel", -1.3f}, {"Front_Wheel", 1.3f}};

void build_mainscene(Scene& s) {
    engine::Camera& cam = kit::camera(s, {.background = {0.55f, 0.85f, 1.0f, 1}});
    cam.game_object().add_component<game::MultiRez>();
    kit::sprite(s, {.name = "Road", .sprite = "road", .at = {0, -3.6f, 0}});
    kit::sprite(s,
                {.name = "Sun", .sprite = "coin", .at = {6.2f, 3.4f, 0}, .scale = {1.4f, 1.4f, 1}});

    GameObject& truck = kit::sprite(s, {.name = "Food_Truck",
                                        .sprite = "food_truck",
                                        .at = {0, 0.2f, 0},
                                        .scale = {1.5f, 1.5f, 1},
                                        .order = 2});
    // The engine runs from the moment the scene opens (Loading only bends its pitch), so this
    // is a plain source that plays on awake, not a quiet kit one.
    auto& sound = truck.add_component<engine::AudioSource>();
    sound.clip = "Engine";
    sound.loop = true;

    auto& loading = s.create("Loading").add_component<game::Loading>();
    loading.SceneLoadTime = 1;
    loading.enginesound = &sound;
    for (std::size_t i = 0; i < std::size(kWheels); ++i) {
        GameObject& wheel = kit::sprite(s, {.name = kWheels[i].name,
                                            .sprite = "truck_wheel",
                                            .parent = &truck.transform(),
                                            .at = {kWheels[i].x, -0.75f, 0},
                                            .order = 3});
        loading.z[i] = &wheel.add_component<game::Z>();
    }

    GameObject& ui = kit::canvas(s, {.name = "Loading_Canvas"});
    game::LoadingPanelSetup setup;
    setup.running = true;
    setup.compact = true;
    setup.unlocking = game::SceneUnlocking::FromSceneIndex;
    setup.scene_index = 1;  // the hub
    game::add_loading_panel(s, ui.transform(), setup);
}

}  // namespace

SNACK_SCENE("MainScene", build_mainscene);
