// The end of a food round: the finished meal is served on a tray, the next button bounces in
// and the cheer plays. Next clears away the dishes carried along and starts another round;
// home goes back to the hub.
#include <array>

#include "engine/audio/audio_source.h"
#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/toolkit_button.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/menus/Home_Btn.h"
#include "game/shell/menus/Meal_On_Tray.h"
#include "game/shell/menus/Next_Btn.h"
#include "game/shell/menus/Next_Btn_Effect.h"
#include "game/shell/menus/scenefinish.h"

namespace {

using namespace engine;
using namespace game;

// The meal on the tray, in tray units; the burger sits in front of its neighbours.
struct Dish {
    const char* name;
    const char* sprite;
    Vec3 at;
    int order;
};
constexpr Dish kMeal[] = {{"Meal_Fries", "icon_fries", {-2.6f, 1.6f, 0}, 2},
                          {"Meal_Burger", "icon_burger", {0, 1.45f, 0}, 3},
                          {"Meal_Drink", "icon_drink", {2.6f, 1.7f, 0}, 2}};

// The tray pops up with the meal on it; when it has landed the scene's finish runs.
void serve_tray(Scene& s) {
    GameObject& tray =
        kit::sprite(s, {.name = "Tray", .sprite = "tray", .at = {0, -3.2f, 0}, .order = 1});
    std::array<GameObject*, 3> stock{};
    for (std::size_t i = 0; i < std::size(kMeal); ++i) {
        const Dish& d = kMeal[i];
        stock[i] = &kit::sprite(s, {.name = d.name,
                                    .sprite = d.sprite,
                                    .parent = &tray.transform(),
                                    .at = d.at,
                                    .order = d.order});
    }
    tray.add_component<scenefinish>();
    // What the child made takes the stock pictures' places: burger, fries, drink.
    auto& meal = tray.add_component<Meal_On_Tray>();
    meal.Stock = {stock[1], stock[0], stock[2]};

    AnimationClip serve;
    serve.name = "Serve";
    serve.add(AnimatedProperty::scale, {{0, 0}, {0.6f, 1.4f}, {0.8f, 1.25f}});
    serve.event(0.9f, "endscene");
    tray.add_component<Animator>().add_state("Serve", serve);
}

void voices(Scene& s) {
    for (auto [name, clip] : {std::pair{"task5", "RoundFanfare"}, std::pair{"task4", "RoundCheer"}})
        kit::sound(s, {.name = name, .clip = clip});
}

// Waits off screen to the right until the tray has landed.
void next_button(Scene& s) {
    GameObject& o =
        kit::sprite(s, {.name = "next", .sprite = "button_go", .at = {14, -1.14f, 0}, .order = 10});
    o.add_component<BoxCollider2D>().set_size({2, 2});
    o.add_component<Next_Btn>().Scene_Name = "Main_Selection";
    kit::touch(o, {.release = "Mini_Game"});
    o.add_component<Next_Btn_Effect>();
}

void build_final(Scene& s) {
    kit::camera(s, {.size = 6, .background = {1, 0.85f, 0.5f, 1}});
    kit::background(s, {.sprite = "final_background", .scale = 1.15f});
    serve_tray(s);
    voices(s);
    next_button(s);

    Transform& canvas = kit::canvas(s).transform();
    kit::title(s, canvas, "Yummy meal!");
    kit::home_button(s, canvas, {.back_key = true});
}

}  // namespace

SNACK_SCENE("Final_Scene", build_final);
