// The toy area's menu: each toy is a big round button; home goes back to the hub.
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/menus/LoadScene1.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
namespace kit = game::kit;

// A button that loads `scene` when clicked (through its own LoadScene1).
GameObject& toy_button(engine::Scene& s, Transform& parent, kit::ButtonDef d,
                       const std::string& scene) {
    d.call = "LoadNextScene";
    GameObject& button = kit::button(s, parent, d);
    button.add_component<game::LoadScene1>()._SceneName = scene;
    return button;
}

struct Toy {
    const char* name;
    const char* sprite;
    const char* caption;  // under the button
    Vec2 at;
    float size;
    const char* scene;
};
// Two rows of toys.
const Toy kToys[] = {
    {"Finger_Spinner_Btn", "finger_spinner", "Spinner", {-380, 90}, 180, "Finger_Spinner"},
    {"Coin_Play_Btn", "coin", "Coins", {0, 90}, 180, "Wallet_Showcase"},
    {"Party_Btn", "button_party_pink", "Sound Party", {380, 90}, 180, "SelectionScene"},
    {"Sparkles_Btn", "effect_heart", "Sparkles", {-190, -170}, 160, "Effects_Showcase"},
    {"Bonus_Video_Btn", "button_play", "Bonus Video", {190, -170}, 160, "Ads_Showcase"},
};

void build_mini_games(engine::Scene& s) {
    kit::camera(s, {.background = {0.96f, 0.7f, 0.85f, 1}});
    kit::background(s, {.sprite = "hub_background"});
    Transform& ui = kit::canvas(s).transform();
    kit::title(s, ui, "Toy Box");
    for (const Toy& toy : kToys) {
        toy_button(
            s, ui,
            {.name = toy.name, .sprite = toy.sprite, .at = toy.at, .size = {toy.size, toy.size}},
            toy.scene);
        kit::label(s, ui,
                   {.name = std::string(toy.name) + "_Label",
                    .text = toy.caption,
                    .at = {toy.at.x, toy.at.y - toy.size / 2 - 34},
                    .size = {320, 56},
                    .font_size = 40});
    }
    toy_button(s, ui,
               {.name = "Home_Btn",
                .sprite = "button_home",
                .anchor = {0, 1},
                .at = {80, -80},
                .size = {110, 110}},
               "0_0_Main_Scene");
}

}  // namespace

SNACK_SCENE("Mini_Games", build_mini_games);
