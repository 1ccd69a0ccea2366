// The hub: a sunny street with the snack shack, and the main menu over it. The restaurant
// (the ringing phone, vehicles and routes, the gift panel) joins "All_Panel", the world part
// of the hub that the exit pop-up hides along with the menu.
#include "engine/audio/audio_source.h"  // audio_system.h needs it first
#include "engine/audio/audio_system.h"
#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/toolkit_button.h"
#include "game/scenes/hub/consent_parts.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/consent/GrownUpButton.h"
#include "game/shell/menus/Exit_Panel.h"
#include "game/shell/menus/LoadScene1.h"
#include "game/shell/menus/Main.h"
#include "game/shell/menus/Next_Btn.h"

namespace {

using namespace engine;
using namespace game;

GameObject& world(Scene& s) {
    kit::camera(s, {.background = {0.42f, 0.78f, 1, 1}});
    kit::background(s, {.sprite = "hub_background"});
    GameObject& all_panel = s.create("All_Panel");
    Transform& panel = all_panel.transform();
    kit::sprite(s, {.name = "Snack_Shack",
                    .sprite = "snack_shack",
                    .parent = &panel,
                    .at = {3.7f, -0.9f, 0},
                    .scale = {0.85f, 0.85f, 1},
                    .order = 1});
    // The shack's telephone rings with a customer's order: tapping it opens the order scene.
    GameObject& phone = kit::sprite(s, {.name = "Order_Telephone",
                                        .sprite = "telephone",
                                        .parent = &panel,
                                        .at = {6.6f, -3.2f, 0},
                                        .scale = {0.7f, 0.7f, 1},
                                        .order = 3});
    phone.add_component<BoxCollider2D>().set_size({2.2f, 2.0f});
    phone.add_component<LoadScene1>()._SceneName = "Order_Scene";
    kit::touch(phone, {.release = "LoadNextScene"});
    AnimationClip ring;
    ring.loop = true;
    ring.add(AnimatedProperty::rotation_z,
             {{0, 0}, {0.1f, 8}, {0.2f, 0}, {0.3f, -8}, {0.4f, 0}, {1.2f, 0}});
    phone.add_component<Animator>().add_state("ring", ring);
    kit::sprite(s, {.name = "Order_Telephone_Waves",
                    .sprite = "sound_waves",
                    .parent = &panel,
                    .at = {7.4f, -2.3f, 0},
                    .scale = {0.7f, 0.7f, 1},
                    .order = 3});
    return all_panel;
}

// The big buttons: play a level, the food round, the toys. Each has its caption below it,
// named after it ("Play_Btn" and "Play_Label").
struct BigButtonDef {
    const char* stem;
    const char* sprite;
    Vec2 at;
    float size;
    const char* caption;
    Vec2 caption_at;
    Vec2 caption_size;
    int font_size;
    const char* call;
    // Set: the button leads straight to this scene and handles its own click; none: the menu
    // handles it.
    const char* scene;
};
constexpr BigButtonDef kBigButtons[] = {
    {"Play",
     "button_play",
     {-330, 80},
     240,
     "Play",
     {-330, -60},
     {300, 60},
     44,
     "Play_Btn",
     nullptr},
    {"Food_Round",
     "button_food",
     {-500, -168},
     140,
     "Snack Time",
     {-500, -262},
     {260, 50},
     30,
     "Next_Btn_",
     "Main_Selection"},
    {"Mini_Games",
     "button_toys",
     {-160, -168},
     140,
     "Toys",
     {-160, -262},
     {260, 50},
     30,
     "Mini_Game",
     "Mini_Games"},
};

struct BigButton {
    GameObject& button;
    GameObject& caption;
};

BigButton big_button(Scene& s, GameObject& menu, const BigButtonDef& d) {
    Transform& t = menu.transform();
    const std::string stem = d.stem;
    GameObject& b = kit::button(s, t,
                                {.name = stem + "_Btn",
                                 .sprite = d.sprite,
                                 .at = d.at,
                                 .size = {d.size, d.size},
                                 .target = d.scene ? nullptr : &menu,
                                 .call = d.call});
    if (d.scene) b.add_component<Next_Btn>().Scene_Name = d.scene;
    GameObject& caption = kit::label(s, t,
                                     {.name = stem + "_Label",
                                      .text = d.caption,
                                      .at = d.caption_at,
                                      .size = d.caption_size,
                                      .font_size = d.font_size});
    return {b, caption};
}

// The buttons of the row the menu button folds out, all handled by the menu.
struct RowButton {
    const char* name;
    const char* sprite;
    float x;
};
constexpr RowButton kRow[] = {{"Rate_Us_Btn", "button_rate", -140},
                              {"More_Btn", "button_more", 0},
                              {"Privacy_Btn", "button_privacy", 140}};

// Top left: the menu button and the row it folds out; top right: sound on and off.
void corner_buttons(Scene& s, GameObject& menu, Main& main) {
    Transform& t = menu.transform();
    kit::button(s, t,
                {.name = "Menu_Btn",
                 .sprite = "button_menu",
                 .anchor = {0, 1},
                 .at = {80, -80},
                 .size = {110, 110},
                 .target = &menu,
                 .call = "Menu_Btn"});
    GameObject& row = kit::image(s, t,
                                 {.name = "Other_Btn",
                                  .sprite = "menu_row",
                                  .anchor = {0, 1},
                                  .at = {380, -80},
                                  .size = {440, 118}});
    // Each leads out of the game: a grown-up answers the check first.
    for (const RowButton& r : kRow)
        grown_up_button(kit::button(s, row.transform(),
                                    {.name = r.name,
                                     .sprite = r.sprite,
                                     .at = {r.x, 2},
                                     .size = {96, 96},
                                     .target = &menu,
                                     .call = r.name}));
    row.set_active(false);
    main.Other_Btn = &row;

    // The sound buttons show what the master volume is now, also on a return to the hub.
    bool audible = AudioListener::volume() > 0;
    main.Sound_on = &kit::button(s, t,
                                 {.name = "Sound_on",
                                  .sprite = "button_sound_on",
                                  .anchor = {1, 1},
                                  .at = {-80, -80},
                                  .size = {110, 110},
                                  .shown = audible,
                                  .target = &menu,
                                  .call = "Sound_On_Btn"});
    main.Sound_off = &kit::button(s, t,
                                  {.name = "Sound_off",
                                   .sprite = "button_sound_off",
                                   .anchor = {1, 1},
                                   .at = {-80, -80},
                                   .size = {110, 110},
                                   .shown = !audible,
                                   .target = &menu,
                                   .call = "Sound_Off_Btn"});
}

GameObject& exit_pop_up(Scene& s, Transform& canvas, GameObject& exit_handler) {
    GameObject& pop = kit::layer(s, canvas, {.name = "Exit_Panel_Pop_Up", .sprite = "dim"});
    Transform& b =
        kit::image(s, pop.transform(), {.name = "Exit_Box", .sprite = "panel", .size = {560, 420}})
            .transform();
    kit::label(s, b,
               {.name = "Exit_Title",
                .text = "Leaving?",
                .at = {0, 152},
                .size = {500, 60},
                .font_size = 38});
    kit::text(s, b,
              {.name = "Exit_Question",
               .text = "Off so soon? Come back",
               .at = {0, 62},
               .size = {480, 50},
               .font_size = 32});
    kit::text(s, b,
              {.name = "Exit_Question_2",
               .text = "for more yummy snacks!",
               .at = {0, 18},
               .size = {480, 50},
               .font_size = 32});
    kit::button(s, b,
                {.name = "Exit_Panel_Yes_Btn",
                 .sprite = "button_yes",
                 .at = {-110, -105},
                 .size = {120, 120},
                 .target = &exit_handler,
                 .call = "Exit_Panel_Yes_Btn"});
    kit::button(s, b,
                {.name = "Exit_Panel_No_Btn",
                 .sprite = "button_no",
                 .at = {110, -105},
                 .size = {120, 120},
                 .target = &exit_handler,
                 .call = "Exit_Panel_No_Btn"});
    pop.set_active(false);
    return pop;
}

GameObject& loading_cover(Scene& s, Transform& canvas) {
    GameObject& cover =
        kit::layer(s, canvas, {.name = "New_Loading_Panel", .sprite = "loading_cover"});
    kit::label(s, cover.transform(),
               {.name = "Loading_Text",
                .text = "Loading...",
                .at = {0, -220},
                .size = {600, 90},
                .font_size = 60});
    cover.set_active(false);
    return cover;
}

void build_hub(Scene& s) {
    GameObject& all_panel = world(s);
    Transform& canvas = kit::canvas(s).transform();

    // The menu sits on the buttons' layer, so it shows the banner each time they come back.
    GameObject& menu = kit::layer(s, canvas, {.name = "All_Btn"});
    auto& main = menu.add_component<Main>();
    main.All_Btn = &menu;
    kit::title(s, menu.transform(), "Snack Shack");
    for (const BigButtonDef& d : kBigButtons)
        big_button(s, menu, d);
    corner_buttons(s, menu, main);

    // The back key is heard even while the menu is hidden.
    GameObject& exit_handler = s.create("Exit_Panel");
    auto& exit = exit_handler.add_component<Exit_Panel>();
    // Consent, rating and the grown-ups' settings sit over the menu, under the exit pop-up.
    exit.Rate_Us_Panel = &hub::add_consent_parts(s, canvas, menu, exit_handler).rate_panel;
    GameObject& pop = exit_pop_up(s, canvas, exit_handler);
    exit.Exit_Panel_Pop_Up = &pop;
    exit.All_Btn = &menu;
    exit.All_Panel = &all_panel;
    main.Exit_Panel_Pop_Up = &pop;
    main.New_Loading_Panel = &loading_cover(s, canvas);
    hub::add_parental_gate(s);
    hub::add_hub_sounds(s);
}

}  // namespace

SNACK_SCENE("0_0_Main_Scene", build_hub);
