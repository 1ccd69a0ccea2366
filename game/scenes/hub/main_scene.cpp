// The hub: a sunny street with the snack shack, and the main menu over it. The shack's
// telephone rings for a customer's order; Play starts the levels; the garage and the road
// buttons open the vehicle and route panels; on the first visits a gift waits. The restaurant
// joins "All_Panel", the world part of the hub that the exit pop-up hides along with the menu.
#include "engine/audio/audio_source.h"  // audio_system.h needs it first
#include "engine/audio/audio_system.h"
#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/toolkit_button.h"
#include "game/drive/vehicle_catalog.h"
#include "game/scenes/hub/consent_parts.h"
#include "game/scenes/hub/gift_panel.h"
#include "game/scenes/hub/vehicle_route_panels.h"
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/loading_panel.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/consent/GrownUpButton.h"
#include "game/shell/menus/Exit_Panel.h"
#include "game/shell/menus/Main.h"
#include "game/shell/menus/MianScene_script.h"
#include "game/shell/menus/Next_Btn.h"

namespace {

using namespace engine;
using namespace game;
using kit::part;

// One swing takes 0.4 s: 8 degrees to one side, back through 0, 8 to the other side and back. The
// last key repeats 0 at 1.2 s, so the phone hangs still for 0.8 s before the loop starts over.
// Without it the swings would follow each other with no pause.
AnimationClip ringing() {
    AnimationClip ring;
    ring.name = "ring";
    ring.loop = true;
    ring.add(AnimatedProperty::rotation_z,
             {{0, 0}, {0.1f, 8}, {0.2f, 0}, {0.3f, -8}, {0.4f, 0}, {1.2f, 0}});
    return ring;
}

// Builds the street and fills in the hub script's phone, ring, sound_layer and indicater. The
// camera and the background are made without a parent, while the shack and the telephone parts go
// under "All_Panel", so hiding that object leaves the street standing. The caller needs the
// returned object for the exit pop-up's wiring.
GameObject& world(Scene& s, GameObject& hub_obj, MianScene_script& hub) {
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
    // The shack's telephone rings with a customer's order: answering it starts order mode.
    GameObject& phone = kit::sprite(s, {.name = "Order_Telephone",
                                        .sprite = "telephone",
                                        .parent = &panel,
                                        .at = {6.6f, -3.2f, 0},
                                        .scale = {0.7f, 0.7f, 1},
                                        .order = 3});
    phone.add_component<BoxCollider2D>().set_size({2.2f, 2.0f});
    // The release is passed on by name, so "order_Mode" must stay the same as the operation the
    // hub object answers to.
    kit::touch(phone, {.target = &hub_obj, .release = "order_Mode"});
    phone.add_component<Animator>().add_state("ring", ringing());
    hub.phone = &phone;
    // The sound is put on the phone itself and loops like the "ring" state above; the hub gets it
    // separately from the phone, so it can handle sound and picture each on its own.
    hub.ring = &kit::sound(s, {.clip = "Ring", .on = &phone, .loop = true});
    hub.sound_layer = &kit::sprite(s, {.name = "Order_Telephone_Waves",
                                       .sprite = "sound_waves",
                                       .parent = &panel,
                                       .at = {7.4f, -2.3f, 0},
                                       .scale = {0.7f, 0.7f, 1},
                                       .order = 3});
    // The hint lies 1.3 units left of the telephone and 0.6 above it, with order 8 against the
    // phone's 3, so the phone does not cover it.
    hub.indicater =
        &kit::hint(s, {.name = "indicater", .parent = &panel, .at = {5.3f, -2.6f, 0}, .order = 8});
    hub.indicater->transform().set_local_euler_angles({0, 0, 90});
    return all_panel;
}

// The big buttons: play a level, the food round, the toys, the vehicles and the roads. Each
// has its caption below it, named after it ("Play_Btn" and "Play_Label").
enum class Handler { Menu, Hub, Scene };
// One row of the table below. `call` is an operation's name and `handler` says who receives it.
// `scene` has to agree with `handler`: a name for Handler::Scene, null for the others, because
// big_button tests the two separately and would add a Next_Btn to any row that names a scene.
struct BigButtonDef {
    const char* stem;
    const char* sprite;
    Vec2 at;
    float size;
    const char* caption;
    int font_size;
    const char* call;
    Handler handler;
    const char* scene;  // for Handler::Scene: the button leads straight there
};
// Places are measured from the middle of the menu layer, y upwards. A further button needs only a
// row here, as build_hub walks the whole table, but its stem must be new, since both object names
// are made from it.
constexpr BigButtonDef kBigButtons[] = {
    {"Play", "button_play", {-330, 80}, 240, "Play", 44, "Play_scene", Handler::Hub, nullptr},
    {"Food_Round",
     "button_food",
     {-500, -168},
     140,
     "Snack Time",
     30,
     "Next_Btn_",
     Handler::Scene,
     "Main_Selection"},
    {"Mini_Games",
     "button_toys",
     {-160, -168},
     140,
     "Toys",
     30,
     "Mini_Game",
     Handler::Scene,
     "Mini_Games"},
    {"Vehicle",
     "button_garage",
     {-80, 110},
     130,
     "Cars",
     30,
     "OpenCarSelection",
     Handler::Hub,
     nullptr},
    {"Route",
     "button_route",
     {100, 110},
     130,
     "Roads",
     30,
     "envirment_selection_btn",
     Handler::Hub,
     nullptr},
};

// Makes the button and its caption as two separate children of the menu, so the caption is not
// part of the button and has to be placed from the button's own position and size.
void big_button(Scene& s, GameObject& menu, GameObject& hub, const BigButtonDef& d) {
    Transform& t = menu.transform();
    const std::string stem = d.stem;
    // A scene row gets no target: its operation belongs to the Next_Btn added to the button itself
    // below, not to the menu or the hub.
    GameObject* target = d.handler == Handler::Menu  ? &menu
                         : d.handler == Handler::Hub ? &hub
                                                     : nullptr;
    GameObject& b = kit::button(s, t,
                                {.name = stem + "_Btn",
                                 .sprite = d.sprite,
                                 .at = d.at,
                                 .size = {d.size, d.size},
                                 .target = target,
                                 .call = d.call});
    if (d.scene) b.add_component<Next_Btn>().Scene_Name = d.scene;
    // Half the button plus a gap of 22 to the caption's middle. For Play, 240 / 2 + 22 = 142, so
    // the caption sits at y 80 - 142 = -62, in a box 240 + 120 = 360 wide and 44 + 20 = 64 high.
    const float below = d.size / 2 + 22;
    kit::label(s, t,
               {.name = stem + "_Label",
                .text = d.caption,
                .at = {d.at.x, d.at.y - below},
                .size = {d.size + 120, d.font_size + 20.0f},
                .font_size = d.font_size});
}

// The buttons of the row the menu button folds out; the hub opens the other games.
struct RowButton {
    const char* name;
    const char* sprite;
    float x;
    Handler handler;
    const char* call;
};
// The x values count from the middle of the row's picture. Steps of 140 with buttons 96 wide leave
// gaps of 44, and the outer edges at 188 stay inside the row's half width of 220. A fourth button
// would need new spacing or a wider row.
constexpr RowButton kRow[] = {{"Rate_Us_Btn", "button_rate", -140, Handler::Menu, "Rate_Us_Btn"},
                              {"More_Btn", "button_more", 0, Handler::Hub, "MoreGames"},
                              {"Privacy_Btn", "button_privacy", 140, Handler::Menu, "Privacy_Btn"}};

// Top left: the menu button and the row it folds out; on the right, under the coins: sound
// on and off.
void corner_buttons(Scene& s, GameObject& menu, GameObject& hub, Main& main) {
    Transform& t = menu.transform();
    kit::button(s, t,
                {.name = "Menu_Btn",
                 .sprite = "button_menu",
                 .anchor = {0, 1},
                 .at = {80, -80},
                 .size = {110, 110},
                 .target = &menu,
                 .call = "Menu_Btn"});
    // The buttons become children of this picture, so switching the row on or off takes all three
    // along. Its place counts from the top left corner, hence the negative y.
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
                                     .target = r.handler == Handler::Hub ? &hub : &menu,
                                     .call = r.call}));
    // The row starts folded in. Main receives the object itself, so folding it out needs no
    // rebuilding.
    row.set_active(false);
    main.Other_Btn = &row;

    // The sound buttons show what the master volume is now, also on a return to the hub.
    const bool audible = AudioListener::volume() > 0;
    // Both sound buttons share one place, and their `shown` values are opposites, so just one is
    // visible at the start: at volume 0 `audible` is false and "Sound_off" shows. Anything that
    // switches one on later must switch the other off, or they lie on top of each other.
    auto sound_button = [&](const char* name, const char* sprite, bool shown, const char* call) {
        return &kit::button(s, t,
                            {.name = name,
                             .sprite = sprite,
                             .anchor = {1, 1},
                             .at = {-80, -170},
                             .size = {110, 110},
                             .shown = shown,
                             .target = &menu,
                             .call = call});
    };
    main.Sound_on = sound_button("Sound_on", "button_sound_on", audible, "Sound_On_Btn");
    main.Sound_off = sound_button("Sound_off", "button_sound_off", !audible, "Sound_Off_Btn");
}

// A dimmed layer with a titled window and a close button; returns the layer and the window.
struct Window {
    // The dimmed layer around the window: the object to show or hide, as the window and its
    // contents are its children.
    GameObject& layer;
    // The parent for the panel's contents. Both members are references to objects made in the
    // scene, so a Window is just a handle and may be dropped once the panel is wired.
    Transform& window;
};
// Title and close button are placed from the window's size, so they follow its edges. For the
// vehicles' 1060 by 540 the title is centred at y 270 - 44 = 226, 820 wide, and the close button
// at (460, 220). `name` prefixes every child's name and must differ between panels.
Window panel_window(Scene& s, Transform& canvas, const std::string& name, const char* title,
                    Vec2 size, GameObject& hub) {
    GameObject& layer = kit::layer(s, canvas, {.name = name, .sprite = "dim"});
    Transform& w = kit::image(s, layer.transform(),
                              {.name = name + "_Window", .sprite = "panel", .size = size})
                       .transform();
    kit::label(s, w,
               {.name = name + "_Title",
                .text = title,
                .at = {0, size.y / 2 - 44},
                .size = {size.x - 240, 64},
                .font_size = 44});
    kit::button(s, w,
                {.name = name + "_Close",
                 .sprite = "button_no",
                 .at = {size.x / 2 - 70, size.y / 2 - 50},
                 .size = {120, 120},
                 .target = &hub,
                 .call = "Close_Panels"});
    // Hidden before the caller adds the cards: they are built under a switched-off layer and
    // appear together with it.
    layer.set_active(false);
    return {layer, w};
}

// Hands the grid's parts to the hub script under the same index, which is the vehicle's number in
// the catalogue and also the number its button sends. All these arrays must keep that one order.
// The operation is not named here, so the grid's default one is called.
void vehicle_panel(Scene& s, Transform& canvas, GameObject& hub_obj, MianScene_script& hub) {
    Window win = panel_window(s, canvas, "CarSeclection_panle", "Your cars", {1060, 540}, hub_obj);
    garage::VehicleGrid grid =
        garage::vehicle_grid(s, win.window, {.prefix = "Hub", .target = &hub_obj, .at = {0, -40}});
    const auto& looks = drive::vehicle_looks();
    for (std::size_t i = 0; i < drive::kVehicleCount; ++i) {
        hub.cars_to_select[i] = grid.buttons[i];
        hub.cars_child[i] = grid.pictures[i];
        hub.cars_locks[i] = grid.locks[i];
        hub.ticks[i] = grid.ticks[i];
        hub.cars_sprites[i] = looks[i].icon_sprite;
        // Vehicle 0 is left out of the list to unlock, which shifts it by one against the other
        // arrays: cars_to_unlock[0] is the button of vehicle 1.
        if (i > 0) hub.cars_to_unlock.push_back(grid.buttons[i]);
    }
    hub.CarSeclection_panle = &win.layer;
}

// Wires the road cards by position: 1 is snow and 2 is city, as in the table behind route_row, so
// a change of order there must be repeated here. The forest, 0, has no lock, so map_locks[0]
// stands for no object and needs a check before use.
void route_panel(Scene& s, Transform& canvas, GameObject& hub_obj, MianScene_script& hub) {
    Window win = panel_window(s, canvas, "enviroment_panle", "Pick a road", {1060, 440}, hub_obj);
    garage::RouteRow row = garage::route_row(s, win.window, {.target = &hub_obj, .at = {0, -40}});
    hub.snow_level = &part<Button>(*row.buttons[1]);
    hub.city_level = &part<Button>(*row.buttons[2]);
    for (std::size_t i = 0; i < garage::kRouteCount; ++i) {
        hub.map_locks[i] = row.locks[i];
        hub.map_ticks[i] = row.ticks[i];
    }
    hub.enviroment_panle = &win.layer;
}

// Both answers go to the exit handler rather than the menu, since that object stays active when
// the menu is hidden.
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
               .font_size = 32,
               .voice = "Vo_Off_So_Soon"});
    // The second half of the same sentence. It names no voice because the clip on the first line
    // speaks for both.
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

// A cover for Main, apart from the loading panel the hub script gets. It is made as the last child
// of this canvas, so it covers the menu, the panels and the exit pop-up.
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

// Order matters twice here. An object must exist before a button can target it, so the hub comes
// first and the exit handler before the consent parts. And later children of the canvas lie above
// earlier ones, so the menu is built first, then the panels, the pop-up and the cover.
void build_hub(Scene& s) {
    GameObject& hub_obj = s.create("Hub");
    auto& hub = hub_obj.add_component<MianScene_script>();
    hub.Vo_Answer_The_Phone = &kit::sound(s, {.name = "Vo_Answer_The_Phone",
                                              .clip = "Vo_Answer_The_Phone",
                                              .parent = &hub_obj.transform()});
    GameObject& all_panel = world(s, hub_obj, hub);
    Transform& canvas = kit::canvas(s).transform();

    // The menu sits on the buttons' layer, so it shows the banner each time they come back.
    GameObject& menu = kit::layer(s, canvas, {.name = "All_Btn"});
    // Main sits on the very object it knows as All_Btn, so hiding the menu switches off Main's own
    // object too.
    auto& main = menu.add_component<Main>();
    main.All_Btn = &menu;
    kit::title(s, menu.transform(), "Snack Shack");
    for (const BigButtonDef& d : kBigButtons)
        big_button(s, menu, hub_obj, d);
    corner_buttons(s, menu, hub_obj, main);

    vehicle_panel(s, canvas, hub_obj, hub);
    route_panel(s, canvas, hub_obj, hub);
    // on_no_thanks stays empty, so "Gift_Done" is called on both ways out and has to cope with a
    // child who took no vehicle. Price and placement keep their defaults.
    GiftPanel gift = add_gift_panel(s, canvas, {.host = &hub_obj, .on_go = "Gift_Done"});
    hub.gift = gift.script;
    hub.gift_panle = gift.panel;
    hub.winMenu = gift.window;
    hub.Loading_Panel = &add_loading_panel(s, canvas).game_object();

    // The back key is heard even while the menu is hidden.
    GameObject& exit_handler = s.create("Exit_Panel");
    auto& exit = exit_handler.add_component<Exit_Panel>();
    // Consent, rating and the grown-ups' settings sit over the menu, under the exit pop-up.
    exit.Rate_Us_Panel = &hub::add_consent_parts(s, canvas, menu, exit_handler).rate_panel;
    GameObject& pop = exit_pop_up(s, canvas, exit_handler);
    // The exit handler and Main share this one pop-up, so both see the same shown or hidden state.
    exit.Exit_Panel_Pop_Up = &pop;
    exit.All_Btn = &menu;
    exit.All_Panel = &all_panel;
    main.Exit_Panel_Pop_Up = &pop;
    main.New_Loading_Panel = &loading_cover(s, canvas);

    // Must come before the lookup below, as the skill bar belongs to the wallet. If none is found,
    // the step is skipped.
    add_coin_bar(s);
    // The hub has no skill to show; the coins are what the gift and the garage ask for.
    if (GameObject* skill = s.engine().find_any("SkillBar")) skill->set_active(false);
    // `hub` is also a local variable here, but before `::` the compiler looks only for namespaces
    // and types, so this still finds the namespace.
    hub::add_parental_gate(s);
    hub::add_hub_sounds(s);
}

}  // namespace

// Ties the scene's name to its builder. Code that loads the hub by name depends on this exact
// string.
SNACK_SCENE("0_0_Main_Scene", build_hub);
