// The packing scene: the burger from the kitchen waits on the counter; the child picks a box
// (the burger goes in, the lid closes), then a ribbon, then a vehicle and a road, and Go
// starts the drive through the loading panel. A gift box in the corner offers a vehicle.

#include <array>

#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/fluent.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/drive/vehicle_catalog.h"
#include "game/kitchen/drink/Back_Key_Home.h"
#include "game/kitchen/packing/Packing_script.h"
#include "game/kitchen/packing/riban_click.h"
#include "game/scenes/hub/gift_panel.h"
#include "game/scenes/hub/vehicle_route_panels.h"
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/loading_panel.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/scenes/kitchen/kitchen_room.h"
#include "game/services/RewardedAdAdapter.h"

namespace {

using namespace engine;
using namespace game;
using kit::part;

// The same count drives the boxes, the ribbon sprite lists and both bars. A fourth choice also
// needs a fourth x in kChoiceX and sprites whose names end in 3.
constexpr std::size_t kChoices = 3;  // boxes, and ribbons
// Where the box stands (world units) and its parts relative to it.
constexpr Vec3 kBoxAt{0, -1.2f, 0};
// The lid positions are local to the box, while the box itself stands in the world. With the box
// at y -1.2, the open lid hangs at world y 0.7 and the shut lid rests at -0.25.
constexpr Vec3 kLidOpen{-0.4f, 1.9f, 0};
constexpr float kLidOpenTurn = 35;
constexpr Vec3 kLidShut{0, 0.95f, 0};
// The bars along the bottom of the screen.
constexpr float kBarY = 105;
// Steps of 220 leave a gap of 50 between buttons 170 wide. The outer edges fall at 305 either side
// of the middle, inside the bar's half width of 360.
constexpr std::array<float, kChoices> kChoiceX = {-220, 0, 220};
// The two buttons after the ribbon come in from the sides.
constexpr Vec2 kGoFrom{760, -200};
constexpr Vec2 kVehicleFrom{-760, -200};

// Adds an image that takes no taps. Many of these pictures lie on top of a button, such as a lid
// or a hint hand, and as a raycast target they would catch the press meant for the button below.
GameObject& picture(Scene& s, Transform& parent, const kit::ImageDef& d) {
    GameObject& o = kit::image(s, parent, d);
    part<Image>(o).raycast_target = false;
    return o;
}

AnimationClip lid_closes() {
    AnimationClip c;
    c.name = "close";
    // The tracks find their object by the name "Lid" under the box that carries the animator. This
    // is why the lids of all three boxes share that name, and renaming them would leave the clip
    // with nothing to move.
    c.add(AnimatedProperty::position_x, {{0, kLidOpen.x}, {0.6f, kLidShut.x}}, "Lid");
    c.add(AnimatedProperty::position_y,
          {{0, kLidOpen.y},
           {0.4f, kLidOpen.y + 0.3f},
           {0.6f, kLidShut.y},
           {0.7f, kLidShut.y + 0.08f},
           {0.8f, kLidShut.y}},
          "Lid");
    // The turn ends at 0.6 s together with the sideways move, so the lid is already level and
    // centred when it touches the box and only hops straight up after that.
    c.add(AnimatedProperty::rotation_z, {{0, kLidOpenTurn}, {0.6f, 0}}, "Lid");
    return c;
}

// The three boxes on the counter, each closing its lid by its animator; hidden until picked.
void boxes(Scene& s, Packing_script& p) {
    for (std::size_t i = 0; i < kChoices; ++i) {
        const std::string n = std::to_string(i);
        GameObject& box = kit::sprite(s, {.name = "Box_" + n,
                                          .sprite = "pack_box_" + n,
                                          .at = kBoxAt,
                                          .order = 450,
                                          .touchable = false});
        // As a child of the box, the lid appears and disappears with it. Order 460 draws it over
        // the box at 450 and under the ribbon, which starts at 470.
        GameObject& lid = kit::sprite(s, {.name = "Lid",
                                          .sprite = "pack_lid_" + n,
                                          .parent = &box.transform(),
                                          .at = kLidOpen,
                                          .order = 460});
        lid.transform().set_local_euler_angles({0, 0, kLidOpenTurn});
        auto& anim = box.add_component<Animator>();
        anim.add_state("close", lid_closes());
        // The animator starts disabled, so making a box active shows it with its lid open. Closing
        // the lid is a separate step that has to enable the animator.
        anim.set_enabled(false);
        box.set_active(false);
        // The place in Boxs is the number that the matching box button passes to Select_Box, so
        // the boxes must be added in the order 0, 1, 2.
        p.Boxs.emplace_back(&box);
    }
}

// The ribbon on the shut box: the band across, the band down and the bow, which a tap on it
// moves the packing on.
void ribbon(Scene& s, Packing_script& p) {
    // Ribbon parts are placed in the world from kBoxAt, not parented to a box, because one ribbon
    // serves all three boxes. If a box is moved or scaled on its own, the ribbon doesn't follow.
    auto part_of = [&](const char* name, Vec3 at, int order) -> SpriteRenderer& {
        GameObject& o =
            kit::sprite(s, {.name = name, .at = kBoxAt + at, .order = order, .shown = false});
        return part<SpriteRenderer>(o);
    };
    p.rib1 = &part_of("Ribbon_Band", {0, 0.55f, 0}, 470);
    p.rib2 = &part_of("Ribbon_Down", {0, 0.7f, 0}, 471);
    SpriteRenderer& bow = part_of("Ribbon_Bow", {0, 1.75f, 0}, 472);
    // Only the bow gets a collider, so a tap on either band does nothing. The touch area is 1.6 by
    // 1.1 around the bow's centre, at world y 0.55.
    bow.game_object().add_component<BoxCollider2D>().set_size({1.6f, 1.1f});
    bow.game_object().add_component<riban_click>();
    p.rib3 = &bow;
    // The three lists run in parallel: entry i of each belongs to ribbon i, the number its button
    // passes to Ribine_funcion. The parts are created without a sprite, and these names are the
    // looks they can take.
    for (std::size_t i = 0; i < kChoices; ++i) {
        const std::string n = std::to_string(i);
        p.rib1_sprites.push_back("ribbon_band_" + n);
        p.rib2_sprites.push_back("ribbon_down_" + n);
        p.rib3_sprites.push_back("ribbon_bow_" + n);
    }
}

// Makes a hidden hand that points down at `at`. The pivot sits near the top of the picture, so
// after the half turn that end stays at `at` and the rest of the hand stands above it.
GameObject& hand(Scene& s, Transform& parent, const std::string& name, Vec2 at) {
    GameObject& h = picture(s, parent,
                            {.name = name,
                             .sprite = "hint_hand",
                             .at = at,
                             .size = {84, 98},
                             .pivot = {0.45f, 0.95f},
                             .shown = false});
    h.transform().set_local_euler_angles({0, 0, 180});
    // The hand bobs for as long as it exists: up 22 in 0.45 s and back in the same time, so a full
    // bob takes 0.9 s. With `at` at y 70 it moves between 70 and 92.
    tween::local_move_y(h.transform(), at.y + 22, 0.45f)
        .ease(Ease::InOutSine)
        .loops(-1, LoopType::Yoyo);
    return h;
}

// A bar of three choices along the bottom; each choice a button with `sprite_of(i)`.
template <class Sprites>
GameObject& choice_bar(Scene& s, Transform& canvas, GameObject& mgr, const std::string& name,
                       const std::string& button, const char* call, Sprites sprite_of, bool shown) {
    // The bar hangs from the bottom edge of the canvas. With its centre at 105 and a height of 190
    // it reaches from 10 to 200 above that edge.
    GameObject& bar = kit::image(s, canvas,
                                 {.name = name,
                                  .sprite = "menu_row",
                                  .anchor = {0.5f, 0},
                                  .at = {0, kBarY},
                                  .size = {720, 190},
                                  .shown = shown});
    part<Image>(bar).raycast_target = false;
    for (std::size_t i = 0; i < kChoices; ++i) {
        // Every button of a bar calls the same method on the manager, and only the argument i
        // tells the choices apart. The names matter too: build_packing looks up the button ending
        // in 0 to hang the hint on it.
        GameObject& b = kit::button(s, bar.transform(),
                                    {.name = button + std::to_string(i),
                                     .sprite = sprite_of(i).first,
                                     .at = {kChoiceX[i], 0},
                                     .size = {170, 140},
                                     .target = &mgr,
                                     .call = call,
                                     .arg = static_cast<int>(i)});
        // The second name of a look is optional. When it is given, that sprite is laid over the
        // upper part of the button, as the lid is on a box button.
        if (!sprite_of(i).second.empty())
            picture(s, b.transform(),
                    {.name = button + std::to_string(i) + "_Top",
                     .sprite = sprite_of(i).second,
                     .at = {0, 58},
                     .size = {182, 79}});
    }
    return bar;
}

// A button that waits beside the screen and slides in from the side.
GameObject& side_button(Scene& s, Transform& canvas, GameObject& mgr, const char* name,
                        const char* sprite, Vec2 from, const char* call) {
    // The button is created hidden at `from` and nothing in this function moves it, so the slide
    // has to start from this position once the button is shown.
    return kit::button(s, canvas,
                       {.name = name,
                        .sprite = sprite,
                        .at = from,
                        .size = {170, 170},
                        .shown = false,
                        .target = &mgr,
                        .call = call});
}

// A pop-up is shown and hidden through its layer, which also holds the dimmed backdrop, while
// content is parented to the window. Both are references to objects in the scene, so the struct
// can be dropped after building.
struct Window {
    GameObject& layer;
    Transform& window;
};
// Builds the common frame of a pop-up and returns it hidden, so callers fill it while it is
// inactive. `close` is the name of a method on the manager, and a mistyped name would still
// compile.
Window pop_up(Scene& s, Transform& canvas, const std::string& name, const char* title, Vec2 size,
              GameObject& mgr, const char* close) {
    GameObject& layer = kit::layer(s, canvas, {.name = name, .sprite = "dim"});
    Transform& w =
        picture(s, layer.transform(), {.name = name + "_Window", .sprite = "panel", .size = size})
            .transform();
    // The title keeps 120 free at each side, which is the width of the close button. In a window
    // 1140 wide the title ends at x 450, just where the close button begins.
    kit::label(s, w,
               {.name = name + "_Title",
                .text = title,
                .at = {0, size.y / 2 - 44},
                .size = {size.x - 240, 64},
                .font_size = 42});
    kit::button(s, w,
                {.name = name + "_Close",
                 .sprite = "button_no",
                 .at = {size.x / 2 - 60, size.y / 2 - 50},
                 .size = {120, 120},
                 .target = &mgr,
                 .call = close});
    layer.set_active(false);
    return {layer, w};
}

// The selection screen: two tabs (vehicles, roads) that slide, the close and the Go buttons.
void selection_screen(Scene& s, Transform& canvas, GameObject& mgr, Packing_script& p) {
    Window holder =
        pop_up(s, canvas, "cars_holder", "Pick a car and a road", {1140, 640}, mgr, "Cros");
    Transform& w = holder.window;
    p.cars_holder = &holder.layer;
    auto tab = [&](const char* name, const char* sprite, float x, const char* call) -> Image& {
        return part<Image>(kit::button(s, w,
                                       {.name = name,
                                        .sprite = sprite,
                                        .at = {x, 262},
                                        .size = {120, 120},
                                        .target = &mgr,
                                        .call = call}));
    };
    // The tabs start in the state that fits the panels below: the vehicle tab has its lit sprite
    // and the cars panel is visible, while the road tab has its off sprite and the roads panel is
    // hidden.
    p.vehicleBtn = &tab("vehicleBtn", "button_garage", -480, "OpenCarSelection");
    p.MapBtn = &tab("MapBtn", "button_route_off", -340, "envirment_selection_btn");
    // Both pairs hold the off sprite at index 0 and the lit one at index 1. Swapping them in one
    // pair would make that tab look chosen when it isn't.
    p.vehicle_btn_sprite = {"button_garage_off", "button_garage"};
    p.MapBtnSprite = {"button_route_off", "button_route"};

    GameObject& cars =
        kit::element(s, w, {.name = "CarSeclection_panle", .at = {0, -20}, .size = {1000, 420}});
    garage::VehicleGrid grid = garage::vehicle_grid(
        s, cars.transform(), {.prefix = "Pack", .target = &mgr, .at = {0, 20}});
    const auto& looks = drive::vehicle_looks();
    // Index i must mean the same vehicle in the button, picture, lock, tick and icon arrays. The
    // grid and the catalog are therefore copied side by side in one loop, without sorting or
    // skipping.
    for (std::size_t i = 0; i < drive::kVehicleCount; ++i) {
        p.cars_to_select[i] = grid.buttons[i];
        p.cars_child[i] = grid.pictures[i];
        p.cars_locks[i] = grid.locks[i];
        p.ticks[i] = grid.ticks[i];
        p.cars_sprites[i] = looks[i].icon_sprite;
    }
    p.watchVedioBtn = &kit::button(s, cars.transform(),
                                   {.name = "watchVedioBtn",
                                    .sprite = "button_video",
                                    .at = {-380, -215},
                                    .size = {200, 113},
                                    .target = &mgr,
                                    .call = "Offer_Video_Car"});
    p.CarSeclection_panle = &cars;

    GameObject& roads = kit::element(
        s, w, {.name = "enviroment_panle", .at = {0, -20}, .size = {1000, 420}, .shown = false});
    garage::RouteRow row = garage::route_row(s, roads.transform(), {.target = &mgr, .at = {0, 20}});
    // The routes are told apart only by position: 1 is snow and 2 is city. Reordering the row
    // would put the snow lock on another road, with no error. Route 0 hands over no button, shade
    // or lock, only its tick.
    p.snow_level = &part<Button>(*row.buttons[1]);
    p.city_level = &part<Button>(*row.buttons[2]);
    p.Snow_shadow = row.shades[1];
    p.city_shadow = row.shades[2];
    p.Snow_Lock = row.locks[1];
    p.City_Lock = row.locks[2];
    for (std::size_t i = 0; i < garage::kRouteCount; ++i)
        p.map_ticks[i] = row.ticks[i];
    p.enviroment_panle = &roads;

    // Go belongs to the window and not to a tab's panel, so it stays in place when the tabs
    // change. It calls the same LoadNext_scene as next_btn outside the window.
    p.Next = &kit::button(s, w,
                          {.name = "Next",
                           .sprite = "button_go",
                           .at = {440, -235},
                           .size = {150, 150},
                           .target = &mgr,
                           .call = "LoadNext_scene"});
}

// The offer of a locked vehicle: for coins, or (with too few) for a rewarded video.
void unlock_panels(Scene& s, Transform& canvas, GameObject& mgr, Packing_script& p) {
    // This window and the video window both close through Close_Unlock, so that method has to cope
    // with either of them being the open one.
    Window buy =
        pop_up(s, canvas, "car_Unlock_panle", "A new car!", {640, 480}, mgr, "Close_Unlock");
    // The picture starts without a sprite because the vehicle on offer isn't known while the scene
    // is built. Keeping the aspect lets vehicles of different proportions fit the 300 by 180 area
    // unstretched.
    p.unlock_picture = &part<Image>(
        picture(s, buy.window, {.name = "Unlock_Car", .at = {0, 40}, .size = {300, 180}}));
    p.unlock_picture->preserve_aspect = true;
    GameObject& pay = kit::button(s, buy.window,
                                  {.name = "Buy_Btn",
                                   .sprite = "button_coins",
                                   .at = {0, -150},
                                   .size = {230, 130},
                                   .target = &mgr,
                                   .call = "Buy_Car"});
    // The label is written from price_to_unlock once, at build time. A later change of the price
    // needs the text set again through unlock_price_text.
    p.unlock_price_text = &part<Text>(kit::text(s, pay.transform(),
                                                {.name = "Unlock_Price",
                                                 .text = std::to_string(p.price_to_unlock),
                                                 .at = {30, 2},
                                                 .size = {130, 60},
                                                 .font_size = 40}));
    p.car_Unlock_panle = &buy.layer;

    Window video =
        pop_up(s, canvas, "watchVediopanle", "Watch for it!", {640, 480}, mgr, "Close_Unlock");
    p.video_picture = &part<Image>(
        picture(s, video.window, {.name = "Video_Car", .at = {0, 40}, .size = {300, 180}}));
    p.video_picture->preserve_aspect = true;
    GameObject& watch = kit::button(
        s, video.window,
        {.name = "Watch_Btn", .sprite = "button_video", .at = {0, -150}, .size = {230, 130}});
    // The tap goes through the adapter and not straight to the manager: the button calls
    // CallRewardedAd on its own object, and the adapter there is bound to Video_Car on the
    // manager. Wiring the button to Video_Car directly would skip the advert.
    auto& ad = watch.add_component<RewardedAdAdapter>();
    ad.PlacementName = "VehicleUnlock";
    ad.bind(mgr, "Video_Car");
    part<Button>(watch).bind(watch, "CallRewardedAd");
    p.watchVediopanle = &video.layer;
}

void build_packing(Scene& s) {
    room::idle_help(s);
    kit::camera(s, {.background = {0.98f, 0.9f, 0.75f, 1}});
    kit::background(s, {.sprite = "kitchen_background"});
    kit::sprite(s, {.name = "Counter",
                    .sprite = "kitchen_counter",
                    .at = {0, -3.6f, 0},
                    .scale = {2.2f, 1.2f, 1},
                    .order = 1});
    kit::add_sound_manager(s);

    // The manager has to come before the boxes, ribbon, bars and panels, since those builders fill
    // its fields or name it as the target of their buttons.
    GameObject& mgr = s.create("Packing_script");
    auto& p = mgr.add_component<Packing_script>();
    kit::sound(s, {.clip = "PackingPick", .on = &mgr});
    // Each spoken line gets its own child object under the manager, and the script keeps a pointer
    // to each, so lines can be started and stopped separately from one another and from the pick
    // sound on the manager itself.
    auto voice = [&](const char* clip) {
        return &kit::sound(s, {.name = clip, .clip = clip, .parent = &mgr.transform()});
    };
    p.Vo_Pick_A_Box = voice("Vo_Pick_A_Box");
    p.Vo_Pick_A_Ribbon = voice("Vo_Pick_A_Ribbon");
    p.Vo_Pick_A_Car = voice("Vo_Pick_A_Car");
    p.Vo_Tap_Go = voice("Vo_Tap_Go");
    p.Vo_Need_Coins = voice("Vo_Need_Coins");
    boxes(s, p);
    ribbon(s, p);

    Transform& canvas = kit::canvas(s).transform();
    kit::title(s, canvas, "Pack the burger!");
    // The button shows the same pack_box_ and pack_lid_ sprites that boxes() puts on the counter,
    // so the choice looks like what the child will get.
    auto box_look = [](std::size_t i) {
        return std::pair<std::string, std::string>{"pack_box_" + std::to_string(i),
                                                   "pack_lid_" + std::to_string(i)};
    };
    auto ribbon_look = [](std::size_t i) {
        return std::pair<std::string, std::string>{"ribbon_bow_" + std::to_string(i), ""};
    };
    // Only the box bar starts visible. The ribbon bar stays hidden because a ribbon makes sense
    // only once a box has been shut.
    GameObject& box_bar =
        choice_bar(s, canvas, mgr, "box_bar", "Box_Btn_", "Select_Box", box_look, true);
    GameObject& riban_bar = choice_bar(s, canvas, mgr, "riban_bar", "Ribbon_Btn_", "Ribine_funcion",
                                       ribbon_look, false);
    p.box_bar = &box_bar;
    p.riban_bar = &riban_bar;
    // Over the first choice of each bar, bobbing above it.
    for (auto [hint, first] :
         {std::pair{&p.box_hint, "Box_Btn_0"}, std::pair{&p.ribbon_hint, "Ribbon_Btn_0"}})
        if (GameObject* b = s.engine().find_any(first))
            *hint = &hand(s, b->transform(), std::string(first) + "_Hint", {0, 70});
    // Its anchor is the bottom right corner and x is 260 beyond it, so even when shown the button
    // stays off the screen until it is slid in.
    p.Next1 = &kit::button(s, canvas,
                           {.name = "Next1",
                            .sprite = "button_next",
                            .anchor = {1, 0},
                            .at = {260, 110},
                            .size = {170, 170},
                            .shown = false,
                            .target = &mgr,
                            .call = "Active_riban_bar"});
    p.next_btn = &side_button(s, canvas, mgr, "next_btn", "button_go", kGoFrom, "LoadNext_scene");
    p.vehical_btn = &side_button(s, canvas, mgr, "vehical_btn", "button_garage", kVehicleFrom,
                                 "car_and_level_selection");

    GameObject& home = kit::home_button(s, canvas, {.anchor = {0, 0}, .at = {90, 90}});
    s.create("Back_Key").add_component<Back_Key_Home>().Home_Button = &home;

    CoinBar coins = add_coin_bar(s);
    (void)coins;
    // The skill bar isn't wanted here. The lookup can come back empty, so the pointer is tested
    // before the bar is hidden.
    if (GameObject* skill = s.engine().find_any("SkillBar")) skill->set_active(false);
    p.btn_box = &kit::button(s, canvas,
                             {.name = "btn_box",
                              .sprite = "gift_box_red",
                              .anchor = {1, 1},
                              .at = {-110, -190},
                              .size = {130, 130},
                              .target = &mgr,
                              .call = "Open_Gift"});
    // The lid is a child of the gift button and takes no taps, so pressing the lid still opens the
    // gift.
    picture(s, p.btn_box->transform(),
            {.name = "btn_box_Lid", .sprite = "gift_lid_red", .at = {0, 47}, .size = {146, 55}});

    // The windows are added after the bars and buttons, and the loading panel last, so that later
    // ones cover earlier ones: an unlock offer over the selection screen, and loading over
    // everything on this canvas.
    selection_screen(s, canvas, mgr, p);
    unlock_panels(s, canvas, mgr, p);
    // The gift panel gets the same price as the unlock window, read at this moment, so the two
    // offers agree only if price_to_unlock is not changed in between.
    GiftPanel gift =
        add_gift_panel(s, canvas, {.host = &mgr, .on_go = "Gift_Done", .price = p.price_to_unlock});
    p.gift = gift.script;
    LoadingHandeler_Zr& loading = add_loading_panel(s, canvas);
    // Both fields point to the same loading panel, so hiding or showing it through one affects the
    // other as well.
    p.loadin_panle = &loading.game_object();
    p.Loading_scene_canvas = &loading.game_object();
}

}  // namespace

SNACK_SCENE("PackingScene", build_packing);
