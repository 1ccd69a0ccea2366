// The toy area's menu: each toy is a big round button; home goes back to the hub.
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"

namespace {

using engine::Scene;
using engine::Transform;
using engine::Vec2;
namespace kit = game::kit;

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
    {"Sparkles_Btn", "effect_heart", "Sparkles", {-380, -170}, 160, "Effects_Showcase"},
    {"Bonus_Video_Btn", "button_play", "Bonus Video", {0, -170}, 160, "Ads_Showcase"},
    {"Claw_Machines_Btn", "button_claw", "Claw Machines", {380, -170}, 160, "ClawMachineSelection"},
};

void build_mini_games(Scene& s) {
    kit::camera(s, {.background = {0.96f, 0.7f, 0.85f, 1}});
    kit::background(s, {.sprite = "hub_background"});
    Transform& ui = kit::canvas(s).transform();
    kit::title(s, ui, "Toy Box");
    for (const Toy& toy : kToys) {
        kit::scene_button(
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
    kit::back_button(s, ui, "Home_Btn", "0_0_Main_Scene");
}

}  // namespace

SNACK_SCENE("Mini_Games", build_mini_games);
