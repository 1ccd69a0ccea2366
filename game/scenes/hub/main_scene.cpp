// The hub: a sunny street with the snack shack, and the main menu over it. The restaurant
// (the ringing phone, vehicles and routes, the gift panel) joins "All_Panel", the world part
// of the hub that the exit pop-up hides along with the menu.
#include "engine/audio/audio_source.h"  // audio_system.h needs it first
#include "engine/audio/audio_system.h"
#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/toolkit_button.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/shell/menus/Exit_Panel.h"
#include "game/shell/menus/LoadScene1.h"
#include "game/shell/menus/Main.h"
#include "game/shell/menus/Next_Btn.h"

namespace {

using engine::GameObject;
using engine::Transform;
using game::kit::Place;

GameObject& world(engine::Scene& s) {
    game::kit::camera(s, 5, {0.42f, 0.78f, 1, 1});
    game::parts::backdrop(s, "hub_background");
    GameObject& all_panel = s.create("All_Panel");
    auto& shack = game::kit::sprite(s, "Snack_Shack", "snack_shack", {3.7f, -0.9f, 0},
                                    &all_panel.transform(), 1);
    shack.transform().set_local_scale({0.85f, 0.85f, 1});
    // The shack's telephone rings with a customer's order: tapping it opens the order scene.
    auto& phone = game::kit::sprite(s, "Order_Telephone", "telephone", {6.6f, -3.2f, 0},
                                    &all_panel.transform(), 3);
    phone.transform().set_local_scale({0.7f, 0.7f, 1});
    GameObject& p = phone.game_object();
    p.add_component<engine::BoxCollider2D>().set_size({2.2f, 2.0f});
    p.add_component<game::LoadScene1>()._SceneName = "Order_Scene";
    auto& press = p.add_component<engine::ToolkitButton>();
    press.target = &p;
    press.release_message = "LoadNextScene";
    engine::AnimationClip ring;
    ring.loop = true;
    ring.add(engine::AnimatedProperty::rotation_z,
             {{0, 0}, {0.1f, 8}, {0.2f, 0}, {0.3f, -8}, {0.4f, 0}, {1.2f, 0}});
    p.add_component<engine::Animator>().add_state("ring", ring);
    game::kit::sprite(s, "Order_Telephone_Waves", "sound_waves", {7.4f, -2.3f, 0},
                      &all_panel.transform(), 3)
        .transform()
        .set_local_scale({0.7f, 0.7f, 1});
    return all_panel;
}

// The big buttons: play a level, the food round, the toys.
void play_buttons(engine::Scene& s, GameObject& menu) {
    Transform& t = menu.transform();
    game::kit::button(s, "Play_Btn", t, "button_play", {{0.5f, 0.5f}, {-330, 80}, {240, 240}},
                      &menu, "Play_Btn");
    game::parts::label(s, "Play_Label", t, "Play", {{0.5f, 0.5f}, {-330, -60}, {300, 60}}, 44);

    auto& food = game::kit::button(s, "Food_Round_Btn", t, "button_food",
                                   {{0.5f, 0.5f}, {-500, -168}, {140, 140}});
    auto& food_next = food.game_object().add_component<game::Next_Btn>();
    food_next.Scene_Name = "Main_Selection";
    food.bind(food.game_object(), "Next_Btn_");
    game::parts::label(s, "Food_Round_Label", t, "Snack Time",
                       {{0.5f, 0.5f}, {-500, -262}, {260, 50}}, 30);

    auto& toys = game::kit::button(s, "Mini_Games_Btn", t, "button_toys",
                                   {{0.5f, 0.5f}, {-160, -168}, {140, 140}});
    auto& toys_next = toys.game_object().add_component<game::Next_Btn>();
    toys_next.Scene_Name = "Mini_Games";
    toys.bind(toys.game_object(), "Mini_Game");
    game::parts::label(s, "Mini_Games_Label", t, "Toys", {{0.5f, 0.5f}, {-160, -262}, {260, 50}},
                       30);
}

// Top left: the menu button and the row it folds out; top right: sound on and off.
void corner_buttons(engine::Scene& s, GameObject& menu, game::Main& main) {
    Transform& t = menu.transform();
    game::kit::button(s, "Menu_Btn", t, "button_menu", {{0, 1}, {80, -80}, {110, 110}}, &menu,
                      "Menu_Btn");
    auto& row = game::kit::image(s, "Other_Btn", t, "menu_row", {{0, 1}, {380, -80}, {440, 118}});
    Transform& r = row.transform();
    game::kit::button(s, "Rate_Us_Btn", r, "button_rate", {{0.5f, 0.5f}, {-140, 2}, {96, 96}},
                      &menu, "Rate_Us_Btn");
    game::kit::button(s, "More_Btn", r, "button_more", {{0.5f, 0.5f}, {0, 2}, {96, 96}}, &menu,
                      "More_Btn");
    game::kit::button(s, "Privacy_Btn", r, "button_privacy", {{0.5f, 0.5f}, {140, 2}, {96, 96}},
                      &menu, "Privacy_Btn");
    row.game_object().set_active(false);
    main.Other_Btn = &row.game_object();

    // The sound buttons show what the master volume is now, also on a return to the hub.
    bool audible = engine::AudioListener::volume() > 0;
    auto& on = game::kit::button(s, "Sound_on", t, "button_sound_on",
                                 {{1, 1}, {-80, -80}, {110, 110}}, &menu, "Sound_On_Btn");
    auto& off = game::kit::button(s, "Sound_off", t, "button_sound_off",
                                  {{1, 1}, {-80, -80}, {110, 110}}, &menu, "Sound_Off_Btn");
    on.game_object().set_active(audible);
    off.game_object().set_active(!audible);
    main.Sound_on = &on.game_object();
    main.Sound_off = &off.game_object();
}

GameObject& exit_pop_up(engine::Scene& s, Transform& canvas, GameObject& exit_handler) {
    GameObject& pop = game::parts::layer(s, "Exit_Panel_Pop_Up", canvas, "dim").game_object();
    Transform& t = pop.transform();
    auto& box = game::kit::image(s, "Exit_Box", t, "panel", {{0.5f, 0.5f}, {0, 0}, {560, 420}});
    Transform& b = box.transform();
    game::parts::label(s, "Exit_Title", b, "Leaving?", {{0.5f, 0.5f}, {0, 152}, {500, 60}}, 38);
    game::kit::text(s, "Exit_Question", b, "Off so soon? Come back",
                    {{0.5f, 0.5f}, {0, 62}, {480, 50}}, 32);
    game::kit::text(s, "Exit_Question_2", b, "for more yummy snacks!",
                    {{0.5f, 0.5f}, {0, 18}, {480, 50}}, 32);
    game::kit::button(s, "Exit_Panel_Yes_Btn", b, "button_yes",
                      {{0.5f, 0.5f}, {-110, -105}, {120, 120}}, &exit_handler,
                      "Exit_Panel_Yes_Btn");
    game::kit::button(s, "Exit_Panel_No_Btn", b, "button_no",
                      {{0.5f, 0.5f}, {110, -105}, {120, 120}}, &exit_handler, "Exit_Panel_No_Btn");
    pop.set_active(false);
    return pop;
}

GameObject& loading_cover(engine::Scene& s, Transform& canvas) {
    GameObject& cover =
        game::parts::layer(s, "New_Loading_Panel", canvas, "loading_cover").game_object();
    game::parts::label(s, "Loading_Text", cover.transform(), "Loading...",
                       {{0.5f, 0.5f}, {0, -220}, {600, 90}}, 60);
    cover.set_active(false);
    return cover;
}

void build_hub(engine::Scene& s) {
    GameObject& all_panel = world(s);
    Transform& canvas = game::kit::canvas(s).transform();

    // The menu sits on the buttons' layer, so it shows the banner each time they come back.
    GameObject& menu = game::parts::layer(s, "All_Btn", canvas).game_object();
    auto& main = menu.add_component<game::Main>();
    main.All_Btn = &menu;
    game::parts::title(s, menu.transform(), "Snack Shack");
    play_buttons(s, menu);
    corner_buttons(s, menu, main);

    // The back key is heard even while the menu is hidden.
    GameObject& exit_handler = s.create("Exit_Panel");
    auto& exit = exit_handler.add_component<game::Exit_Panel>();
    GameObject& pop = exit_pop_up(s, canvas, exit_handler);
    exit.Exit_Panel_Pop_Up = &pop;
    exit.All_Btn = &menu;
    exit.All_Panel = &all_panel;
    main.Exit_Panel_Pop_Up = &pop;
    main.New_Loading_Panel = &loading_cover(s, canvas);
}

}  // namespace

SNACK_SCENE("0_0_Main_Scene", build_hub);
