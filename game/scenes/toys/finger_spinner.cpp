// The finger spinner toy: a spinner to turn with a finger (with zoom buttons), a
// self-righting toy, and a counter of kitchen pieces of every drag kind to play with, with a
// tray that lights up when a piece is carried over it.
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/interaction/Bottle_Drag_Burger.h"
#include "game/interaction/Dough_Making_Burger_Drag.h"
#include "game/interaction/Drag.h"
#include "game/interaction/Drag1.h"
#include "game/interaction/Drag_Generic_Beater.h"
#include "game/interaction/Drag_Generic_Burger_Top.h"
#include "game/interaction/Drag_Rotate.h"
#include "game/interaction/Drop_Tray.h"
#include "game/interaction/EulerGet.h"
#include "game/interaction/Generate_Item_Drag.h"
#include "game/interaction/LoopRotate.h"
#include "game/interaction/Meat_Drag_Burger.h"
#include "game/interaction/Own_drag_SCript.h"
#include "game/interaction/Petty_Fry_Burger_Drag.h"
#include "game/interaction/Rotation.h"
#include "game/interaction/RotationManager.h"
#include "game/interaction/dg.h"
#include "game/interaction/dg2.h"
#include "game/interaction/dragcontainerScript.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;
namespace kit = game::kit;

// A piece on the counter: its sprite, a box to press and a kinematic body so the tray feels
// it, drawn in front of the counter; the hint hands go in front of the pieces.
constexpr int kOnCounter = 5;
constexpr int kHands = 8;

template <class T>
T& boxed(T& p, float min_x, float max_x, float min_y, float max_y) {
    p.min_x = min_x;
    p.max_x = max_x;
    p.min_y = min_y;
    p.max_y = max_y;
    return p;
}

GameObject& hand(Scene& s, const char* name, Vec3 at) {
    return kit::sprite(s, {.name = name, .sprite = "hint_hand", .at = at, .order = kHands});
}

void build_spinner_corner(Scene& s) {
    GameObject& spinner = kit::sprite(
        s,
        {.name = "Finger_Spinner_Toy", .sprite = "finger_spinner", .at = {0, 1.4f, 0}, .order = 3});
    GameObject& mgr_obj = s.create("Rotation_Manager");
    auto& mgr = mgr_obj.add_component<game::RotationManager>();
    mgr.object_to_be_rotated = &spinner;
    mgr.glPlFltDeltaLimit = 12;
    mgr.glPlFltDeltaReduce = 0.6f;
    mgr.glPlIntLapsBeforeStopping = 5;

    engine::Transform& c = kit::canvas(s).transform();
    // Back to the toy box, by the button or the back key.
    kit::way_back(s, c, "Back_Btn", "Mini_Games");
    // Zoom in and out, top right.
    auto zoom = [&](const char* name, const char* sprite, float y, const char* call) {
        kit::button(s, c,
                    {.name = name,
                     .sprite = sprite,
                     .anchor = {1, 1},
                     .at = {-90, y},
                     .size = {120, 120},
                     .target = &mgr_obj,
                     .call = call});
    };
    zoom("Zoom_In", "button_zoom_in", -90, "zoom_in");
    zoom("Zoom_Out", "button_zoom_out", -230, "zoom_out");

    // Decorations that turn by themselves, clear of the way back in the corner.
    kit::sprite(s, {.name = "Sun", .sprite = "sun", .at = {-5.7f, 3.7f, 0}, .order = 1})
        .add_component<game::LoopRotate>();
    kit::sprite(s, {.name = "Lucky_Star", .sprite = "star", .at = {-3.7f, 3.9f, 0}, .order = 1})
        .add_component<game::Rotation>();

    // The roly-poly: twists while dragged, rights itself when let go.
    GameObject& toy = kit::sprite(
        s, {.name = "Roly_Poly", .sprite = "roly_poly", .at = {5.6f, 0.6f, 0}, .order = 4});
    toy.add_component<engine::CircleCollider2D>().set_radius(0.8f);
    auto& body = toy.add_component<engine::Rigidbody2D>();
    body.set_gravity_scale(0);
    body.set_angular_drag(12);
    body.set_mass(10);  // heavy and damped: pushed back, it settles instead of rocking over
    body.set_constraints(engine::constraints2d::freeze_position);
    toy.add_component<game::Drag_Rotate>();
    toy.add_component<game::EulerGet>();

    GameObject& tray = kit::sprite(
        s, {.name = "Drop_Tray", .sprite = "drop_tray", .at = {-4.6f, 0.6f, 0}, .order = 2});
    auto& zone = tray.add_component<engine::BoxCollider2D>();
    zone.set_size({2.6f, 1.2f});
    zone.set_is_trigger(true);
    tray.add_component<game::Drop_Tray>();
}

// Puts a piece's drag scripts on it.
template <class... Scripts>
void with(Scene&, GameObject& o) {
    (o.add_component<Scripts>(), ...);
}

// The ball is kept inside a box it is dropped into; its hand points there.
void in_drop_box(Scene& s, GameObject& o) {
    o.add_component<game::Drag1>();
    auto& box = o.add_component<game::dragcontainerScript>();
    box.gx = -6;
    box.lx = -3;
    box.gy = 0;
    box.ly = 1.2f;
    hand(s, "hands", {-6.8f, -4.6f, 0});
}

void beater(Scene& s, GameObject& o) {
    auto& b = boxed(o.add_component<game::Drag_Generic_Beater>(), 3.0f, 5.0f, -4.2f, -2.7f);
    b.Hand_Beater = &hand(s, "Hand_Beater", {4.5f, -4.0f, 0});
    b.Mix_s = &kit::sound(s, {.clip = "BeaterWhirr", .on = &o, .loop = true});
    engine::AudioSource& start =
        kit::sound(s, {.name = "Bitter_Sound", .clip = "BeaterStart", .on_activation = true});
    b.Bitter_Sound = &start.game_object();  // switched on, it plays
}

void bun_top(Scene& s, GameObject& o) {
    auto& b = boxed(o.add_component<game::Drag_Generic_Burger_Top>(), 6.3f, 8.0f, -4.3f, -2.7f);
    b.Hand_Burger = &hand(s, "Hand_Burger", {7.8f, -3.9f, 0});
}

struct CounterPiece {
    const char* name;
    const char* sprite;
    Vec3 at;
    Vec2 box;
    void (*scripts)(Scene&, GameObject&);  // its drag scripts and what comes with them
    const char* tag = nullptr;             // what a tray or a box looks for
    Vec3 scale{1, 1, 1};
};

// clang-format off
const CounterPiece kPieces[] = {
    // The front row: pieces that go back home.
    {"Tomato",       "tomato",         {-7.6f, -2.8f, 0}, {1, 1},       &with<game::dg>},
    {"Meat",         "meat_ball",      {-6.1f, -2.8f, 0}, {1.1f, 1},    &with<game::Meat_Drag_Burger>},
    {"Sauce_Bottle", "sauce_bottle",   {-4.6f, -2.9f, 0}, {0.7f, 1.5f}, &with<game::Bottle_Drag_Burger>},
    {"Dough",        "dough_ball",     {-3.1f, -2.9f, 0}, {1.1f, 0.9f}, &with<game::Dough_Making_Burger_Drag>, "drag_meat", {0.9f, 0.8f, 1}},
    {"Patty",        "patty",          {-1.6f, -2.9f, 0}, {1.2f, 0.6f}, &with<game::Petty_Fry_Burger_Drag>, "ready"},
    {"Play_Coin",    "coin",           {-0.2f, -2.9f, 0}, {1.1f, 1.1f}, &with<game::Drag>},
    // The second row: a piece with a drop box, a free piece and a corner piece.
    {"Toy_Ball",     "squishy_ball",   {-7.4f, -4.3f, 0}, {1, 1},       &in_drop_box, "item"},
    {"Cheese",       "cheese_slice",   {-5.2f, -4.3f, 0}, {1.2f, 0.8f}, &with<game::Generate_Item_Drag>},
    {"Lettuce",      "lettuce",        {1.3f, -3.6f, 0},  {1.2f, 0.9f}, &with<game::dg2, game::Own_drag_SCript>},
    // On the right: two pieces that stay inside their boxes.
    {"Beater",       "hand_beater",    {4.0f, -3.5f, 0},  {0.8f, 1.6f}, &beater},
    {"Bun_Top",      "burger_bun_top", {7.2f, -3.4f, 0},  {2.4f, 1.3f}, &bun_top},
};
// clang-format on

void build_counter(Scene& s) {
    kit::sprite(s, {.name = "Counter", .sprite = "kitchen_counter", .at = {0, -3.5f, 0}});
    for (const CounterPiece& p : kPieces) {
        GameObject& o = kit::piece(s, {.name = p.name,
                                       .sprite = p.sprite,
                                       .at = p.at,
                                       .box = p.box,
                                       .scale = p.scale,
                                       .order = kOnCounter});
        p.scripts(s, o);
        if (p.tag) o.set_tag(p.tag);
    }
}

void build_finger_spinner(Scene& s) {
    kit::camera(s, {.background = {0.62f, 0.86f, 0.98f, 1}});
    build_spinner_corner(s);
    build_counter(s);
}

}  // namespace

SNACK_SCENE("Finger_Spinner", build_finger_spinner);
