// The end of a food round: the finished meal is served on a tray, the next button bounces in
// and the cheer plays. Next clears away the dishes carried along and starts another round;
// home goes back to the hub.
#include "engine/audio/audio_source.h"
#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/toolkit_button.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/shell/menus/Home_Btn.h"
#include "game/shell/menus/Next_Btn.h"
#include "game/shell/menus/Next_Btn_Effect.h"
#include "game/shell/menus/scenefinish.h"

namespace {

using engine::AnimatedProperty;
using engine::GameObject;

// The tray pops up with the meal on it; when it has landed the scene's finish runs.
void serve_tray(engine::Scene& s) {
    auto& tray = game::kit::sprite(s, "Tray", "tray", {0, -3.2f, 0}, nullptr, 1);
    engine::Transform& t = tray.transform();
    game::kit::sprite(s, "Meal_Fries", "icon_fries", {-2.6f, 1.6f, 0}, &t, 2);
    game::kit::sprite(s, "Meal_Burger", "icon_burger", {0, 1.45f, 0}, &t, 3);
    game::kit::sprite(s, "Meal_Drink", "icon_drink", {2.6f, 1.7f, 0}, &t, 2);
    tray.game_object().add_component<game::scenefinish>();

    engine::AnimationClip serve;
    serve.name = "Serve";
    serve.add(AnimatedProperty::scale, {{0, 0}, {0.6f, 1.4f}, {0.8f, 1.25f}});
    serve.event(0.9f, "endscene");
    tray.game_object().add_component<engine::Animator>().add_state("Serve", serve);
}

void voices(engine::Scene& s) {
    for (auto [name, clip] :
         {std::pair{"task5", "RoundFanfare"}, std::pair{"task4", "RoundCheer"}}) {
        auto& src = s.create(name).add_component<engine::AudioSource>();
        src.clip = clip;
        src.play_on_awake = false;
    }
}

// Waits off screen to the right until the tray has landed.
void next_button(engine::Scene& s) {
    auto& next = game::kit::sprite(s, "next", "button_go", {14, -1.14f, 0}, nullptr, 10);
    GameObject& o = next.game_object();
    o.add_component<engine::BoxCollider2D>().set_size({2, 2});
    auto& round = o.add_component<game::Next_Btn>();
    round.Scene_Name = "Main_Selection";
    auto& press = o.add_component<engine::ToolkitButton>();
    press.target = &o;
    press.release_message = "Mini_Game";
    o.add_component<game::Next_Btn_Effect>();
}

void build_final(engine::Scene& s) {
    game::kit::camera(s, 6, {1, 0.85f, 0.5f, 1});
    game::parts::backdrop(s, "final_background", 1.15f);
    serve_tray(s);
    voices(s);
    next_button(s);

    engine::Transform& canvas = game::kit::canvas(s).transform();
    game::parts::title(s, canvas, "Yummy meal!");
    auto& home =
        game::kit::button(s, "Home_Btn", canvas, "button_home", {{0, 1}, {80, -80}, {110, 110}});
    home.game_object().add_component<game::Home_Btn>();
    home.bind(home.game_object(), "_Home_Btn_Selection");
}

}  // namespace

SNACK_SCENE("Final_Scene", build_final);
