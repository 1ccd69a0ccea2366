// The toy area's menu: each toy is a big round button; home goes back to the hub.
#include "game/scenes/kit/scene_kit.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/shell/menus/LoadScene1.h"

namespace {

using engine::GameObject;
using game::kit::Place;

// A button that loads `scene` when clicked (through its own LoadScene1).
void toy_button(engine::Scene& s, engine::Transform& parent, const std::string& name,
                const std::string& sprite, const std::string& caption, Place place,
                const std::string& scene) {
    auto& button = game::kit::button(s, name, parent, sprite, place);
    auto& loader = button.game_object().add_component<game::LoadScene1>();
    loader._SceneName = scene;
    button.bind(button.game_object(), "LoadNextScene");
    if (caption.empty()) return;
    Place under{
        place.anchor, {place.position.x, place.position.y - place.size.y / 2 - 34}, {320, 56}};
    game::parts::label(s, name + "_Label", parent, caption, under, 40);
}

void build_mini_games(engine::Scene& s) {
    game::kit::camera(s, 5, {0.96f, 0.7f, 0.85f, 1});
    game::parts::backdrop(s, "hub_background");
    engine::Transform& ui = game::kit::canvas(s).transform();
    game::parts::title(s, ui, "Toy Box");
    // Two rows of toys.
    toy_button(s, ui, "Finger_Spinner_Btn", "finger_spinner", "Spinner",
               {{0.5f, 0.5f}, {-380, 90}, {180, 180}}, "Finger_Spinner");
    toy_button(s, ui, "Coin_Play_Btn", "coin", "Coins", {{0.5f, 0.5f}, {0, 90}, {180, 180}},
               "Wallet_Showcase");
    toy_button(s, ui, "Party_Btn", "button_party_pink", "Sound Party",
               {{0.5f, 0.5f}, {380, 90}, {180, 180}}, "SelectionScene");
    toy_button(s, ui, "Sparkles_Btn", "effect_heart", "Sparkles",
               {{0.5f, 0.5f}, {-190, -170}, {160, 160}}, "Effects_Showcase");
    toy_button(s, ui, "Bonus_Video_Btn", "button_play", "Bonus Video",
               {{0.5f, 0.5f}, {190, -170}, {160, 160}}, "Ads_Showcase");
    toy_button(s, ui, "Home_Btn", "button_home", "", {{0, 1}, {80, -80}, {110, 110}},
               "0_0_Main_Scene");
}

}  // namespace

SNACK_SCENE("Mini_Games", build_mini_games);
