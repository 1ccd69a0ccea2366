// The drink station of the food round: three party cups to choose from, a soda fountain whose
// big button pours while it is held, a bucket of ice, a lid and a jar of straws. The cup is
// picked, filled to its line, iced, closed and given its straw; then the arrow carries the
// finished drink along with the player to the round's next dish.

#include <array>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/toolkit_button.h"
#include "game/interaction/Bottle_Drag_Burger.h"
#include "game/kitchen/drink/Back_Key_Home.h"
#include "game/kitchen/drink/Coke_Making_Main.h"
#include "game/kitchen/drink/Cup_Item_Coll.h"
#include "game/kitchen/drink/Drink_Tap.h"
#include "game/kitchen/drink/Tap_Once.h"
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/menus/Home_Btn.h"
#include "game/shell/menus/Next_Btn_DontDestroy_Burger.h"

namespace {

using namespace engine;
using namespace game;
using game::kit::part;

// The fountain stands on the left; the cup is filled under its nozzle and finished in the
// middle of the counter; what goes in comes in one thing at a time on the right.
const Vec3 kMachineAt{-4.6f, 0.35f, 0};
const Vec3 kTapSpot{-5.2f, -0.78f, 0};  // the cup on the drip tray, under the nozzle
const Vec3 kButtonAt{-3.5f, 0.12f, 0};
const Vec3 kServeSpot{0.4f, -1.3f, 0};  // on the counter
constexpr float kSupplyX = 4.6f;
constexpr float kAwayX = 12;  // off-screen to the right
const Vec3 kNextSpot{6.9f, -3.2f, 0};
const Vec3 kCupScale{1.15f, 1.15f, 1};

// Sorting orders, back to front.
constexpr int kMachineOrder = 1, kButtonOrder = 3, kCupBack = 4, kDrinkOrder = 5, kStreamOrder = 6,
              kIceOrder = 7, kStrawOrder = 8, kCupFront = 9, kLidOrder = 10, kSupplyOrder = 13,
              kNextOrder = 30;

struct CupChoice {
    const char* sprite;
    float x;
};
const std::array<CupChoice, 3> kCups = {
    {{"cup_red", 0.4f}, {"cup_blue", 2.8f}, {"cup_green", 5.2f}}};

// Where the ice cubes float in the cup (local to it) and how each one lies.
struct IceSpot {
    Vec3 in_cup;
    float tilt;
    Vec3 on_bucket;  // local to the bucket
};
const std::array<IceSpot, 3> kIce = {{{{-0.3f, 0.26f, 0}, -12, {-1.1f, 0.9f, 0}},
                                      {{0.3f, 0.28f, 0}, 9, {0, 1.0f, 0}},
                                      {{0.02f, 0.5f, 0}, 3, {1.1f, 0.9f, 0}}}};

// The cup the child fills: the front of the picked cup, with everything that goes in it as
// its children, so the finished drink travels as one object.
struct Dish {
    GameObject& cup;
    GameObject& level;  // its height is the cola's
    GameObject& zone;
    std::array<GameObject*, 3> ice{};
    GameObject& lid;
    GameObject& straw;
};

Dish dish(Scene& s) {
    GameObject& cup = kit::sprite(s, {.name = "Glass_Active",
                                      .sprite = kCups[0].sprite,
                                      .at = {kCups[0].x, kServeSpot.y, 0},
                                      .scale = kCupScale,
                                      .order = kCupFront});
    cup.set_tag("Juice");
    Transform* t = &cup.transform();
    kit::sprite(s, {.name = "Cup_Inside", .sprite = "cup_back", .parent = t, .order = kCupBack});
    // The cola rises from the bottom of the cup: its parent sits at the bottom and grows.
    GameObject& level = s.create("Drink_Level", t);
    level.transform().set_local_position({0, -0.92f, 0});
    level.transform().set_local_scale({1, 0, 1});
    kit::sprite(s, {.name = "Drink",
                    .sprite = "drink_cola",
                    .parent = &level.transform(),
                    .at = {0, 0.66f, 0},
                    .order = kDrinkOrder});
    level.set_active(false);

    Dish d{cup,
           level,
           kit::zone(s, {.name = "Cup_Zone",
                         .parent = t,
                         .at = {0, 0.1f, 0},
                         .size = {1.9f, 2.4f},
                         .enabled = false}),
           {},
           kit::sprite(s, {.name = "Cup_Lid",
                           .sprite = "cup_lid",
                           .parent = t,
                           .at = {0, 0.94f, 0},
                           .order = kLidOrder,
                           .shown = false}),
           kit::sprite(s, {.name = "Cup_Straw",
                           .sprite = "straw",
                           .parent = t,
                           .at = {0.22f, 0.75f, 0},
                           .order = kStrawOrder,
                           .shown = false})};
    d.straw.transform().set_local_euler_angles({0, 0, -8});
    for (std::size_t i = 0; i < kIce.size(); ++i) {
        GameObject& cube = kit::sprite(s, {.name = "Cup_Ice_" + std::to_string(i + 1),
                                           .sprite = "ice_cube",
                                           .parent = t,
                                           .at = kIce[i].in_cup,
                                           .scale = {0.72f, 0.72f, 1},
                                           .order = kIceOrder,
                                           .shown = false});
        cube.transform().set_local_euler_angles({0, 0, kIce[i].tilt});
        d.ice[i] = &cube;
    }
    cup.set_active(false);  // until a cup is picked
    return d;
}

// A thing that goes into the cup: a piece that can be carried, and what it does there.
Cup_Item_Coll& goes_in(GameObject& piece, GameObject& copy, GameObject& zone, GameObject& mgr,
                       const char* on_placed) {
    piece.add_component<Bottle_Drag_Burger>();
    auto& c = piece.add_component<Cup_Item_Coll>();
    c._Game_Object = piece.name();
    c._Col_Game_Object = zone.name();
    c.Placed = &copy;
    c.Target = &mgr;
    c.On_Placed = on_placed;
    return c;
}

void build_coke_making(Scene& s) {
    kit::camera(s);
    kit::background(s, {.sprite = "kitchen_background"});
    kit::add_sound_manager(s);
    kit::add_sound_effect(s);

    GameObject& mgr_obj = s.create("Coke_Making_Main");
    auto& mgr = mgr_obj.add_component<Coke_Making_Main>();
    auto voice = [&](const char* clip) { return &kit::sound(s, {.clip = clip, .on = &mgr_obj}); };
    mgr.Vo_Pick_A_Cup = voice("Vo_Pick_A_Cup");
    mgr.Vo_Hold_The_Tap = voice("Vo_Hold_The_Tap");
    mgr.Vo_Add_Ice = voice("Vo_Add_Ice");
    mgr.Vo_Put_On_The_Lid = voice("Vo_Put_On_The_Lid");
    mgr.Vo_Add_A_Straw = voice("Vo_Add_A_Straw");
    mgr.Vo_Yummy_Drink = voice("Vo_Yummy_Drink");
    mgr.Vo_Tap_Next = voice("Vo_Tap_Next");
    mgr.Pick_s = voice("CupPick");
    mgr.Tap_Spot = kTapSpot;
    mgr.Serve_Spot = kServeSpot;
    mgr.Next_Spot = kNextSpot;
    mgr.Supply_X = kSupplyX;
    mgr.Away_X = kAwayX;

    // The soda fountain, its stream and its button.
    kit::sprite(s, {.name = "Drink_Machine",
                    .sprite = "drink_machine",
                    .at = kMachineAt,
                    .order = kMachineOrder});
    GameObject& stream = kit::sprite(s, {.name = "Drink_Stream",
                                         .sprite = "drink_stream",
                                         .at = {kTapSpot.x, -0.72f, 0},
                                         .order = kStreamOrder,
                                         .shown = false});
    GameObject& button = kit::piece(s, {.name = "Tap",
                                        .sprite = "drink_button",
                                        .at = kButtonAt,
                                        .box = {1.5f, 1.5f},
                                        .order = kButtonOrder});
    auto& tap = button.add_component<Drink_Tap>();
    tap.Stream = &stream;
    tap.Pour_s = &kit::sound(s, {.clip = "DrinkPour", .on = &button, .loop = true});
    tap.Target = &mgr_obj;
    tap.On_Full = "Drink_Full";
    mgr.Tap = &tap;
    mgr.Tap_Indi = &kit::hint(s, {.name = "Tap_Indi", .at = kButtonAt + Vec3{0.55f, -0.8f, 0}});

    // The cups to choose from, and the one that becomes the drink.
    Dish d = dish(s);
    tap.Drink_Level = &d.level;
    mgr.Dish = &d.cup;
    mgr.Cup_Zone = &d.zone;
    for (std::size_t i = 0; i < kCups.size(); ++i) {
        GameObject& c = kit::piece(s, {.name = "Cup_" + std::to_string(i + 1),
                                       .sprite = kCups[i].sprite,
                                       .at = {kCups[i].x, kServeSpot.y, 0},
                                       .box = {1.6f, 2.1f},
                                       .scale = kCupScale,
                                       .order = kCupFront});
        kit::sprite(s, {.name = c.name() + "_Inside",
                        .sprite = "cup_back",
                        .parent = &c.transform(),
                        .order = kCupBack});
        kit::touch(c, {.target = &mgr_obj, .press = "Pick_Cup", .item = static_cast<int>(i)});
        mgr.Cups.emplace_back(&c);
    }
    mgr.Cup_Indi =
        &kit::hint(s, {.name = "Cup_Indi", .at = {kCups[1].x + 0.5f, kServeSpot.y - 0.75f, 0}});

    // The ice bucket with its cubes; each cube plops into the cup on its own.
    GameObject& bucket = kit::sprite(s, {.name = "Ice_Bucket",
                                         .sprite = "ice_bucket",
                                         .at = {kAwayX, -1.55f, 0},
                                         .order = kSupplyOrder - 1,
                                         .shown = false});
    mgr.Ice_Bucket = &bucket;
    for (std::size_t i = 0; i < kIce.size(); ++i) {
        GameObject& cube = kit::piece(s, {.name = "Ice_" + std::to_string(i + 1),
                                          .sprite = "ice_cube",
                                          .parent = &bucket.transform(),
                                          .at = kIce[i].on_bucket,
                                          .box = {1.1f, 1.1f},
                                          .scale = {1.1f, 1.1f, 1},
                                          .order = kSupplyOrder,
                                          .touchable = false});
        GameObject& copy = *d.ice[i];
        auto& in = goes_in(cube, copy, d.zone, mgr_obj, "Ice_In");
        in.Drop_s = &kit::sound(
            s, {.clip = "IcePlop", .on = &copy, .pitch = 0.9f + 0.1f * static_cast<float>(i)});
        mgr.Ice.emplace_back(&cube);
    }
    mgr.Ice_Indi = &kit::hint(s, {.name = "Ice_Indi", .at = {kSupplyX + 0.4f, -1.25f, 0}});

    // The lid, then the jar of straws.
    GameObject& lid = kit::piece(s, {.name = "Lid",
                                     .sprite = "cup_lid",
                                     .at = {kAwayX, -2.05f, 0},
                                     .box = {1.6f, 1.0f},
                                     .scale = {1.3f, 1.3f, 1},
                                     .order = kSupplyOrder,
                                     .shown = false,
                                     .touchable = false});
    goes_in(lid, d.lid, d.zone, mgr_obj, "Lid_On").Drop_s =
        &kit::sound(s, {.clip = "LidSnap", .on = &d.lid});
    mgr.Lid = &lid;
    mgr.Lid_Indi = &kit::hint(s, {.name = "Lid_Indi", .at = {kSupplyX + 0.55f, -2.75f, 0}});

    GameObject& jar = kit::sprite(s, {.name = "Straw_Jar",
                                      .sprite = "straw_jar",
                                      .at = {kAwayX, -1.8f, 0},
                                      .order = kSupplyOrder + 2,
                                      .shown = false});
    GameObject& straw = kit::piece(s, {.name = "Straw",
                                       .sprite = "straw",
                                       .parent = &jar.transform(),
                                       .at = {0, 1.25f, 0},
                                       .box = {1.3f, 2.6f},
                                       .order = kSupplyOrder + 1,
                                       .touchable = false});
    goes_in(straw, d.straw, d.zone, mgr_obj, "Straw_In");  // its sound is the effect player's
    mgr.Straw_Jar = &jar;
    mgr.Straw = &straw;
    mgr.Straw_Indi = &kit::hint(s, {.name = "Straw_Indi", .at = {kSupplyX + 0.55f, -1.25f, 0}});

    // The dish-finished arrow: waits off to the right, carries the drink on to the next dish.
    GameObject& next = kit::piece(s, {.name = "Next_Btn",
                                      .sprite = "button_next",
                                      .at = {kAwayX, kNextSpot.y, 0},
                                      .box = {1.3f, 1.3f},
                                      .scale = {1.4f, 1.4f, 1},
                                      .order = kNextOrder});
    next.add_component<Next_Btn_DontDestroy_Burger>().Dont_Destroy_Obj = &d.cup;
    kit::touch(next, {.release = "Next_Btn_Dont_Destroy_Juice"});
    next.add_component<Tap_Once>();
    mgr.Next_Btn = &next;
    mgr.Next_Indi = &kit::hint(s, {.name = "Next_Indi", .at = kNextSpot + Vec3{0.5f, -0.75f, 0}});

    // The way out: the home button, and the back key that presses it.
    GameObject& ui = kit::canvas(s);
    GameObject& home = kit::home_button(s, ui.transform(), {.at = {100, -180}, .size = {130, 130}});
    s.create("Back_Key").add_component<Back_Key_Home>().Home_Button = &home;
    add_coin_bar(s);
}

}  // namespace

SNACK_SCENE("Coke_Making_1", build_coke_making);
