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
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/menus/LoadScene1.h"

namespace {

using engine::GameObject;
using engine::Scene;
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
    // Back to the toy box.
    kit::button(s, c,
                {.name = "Back_Btn",
                 .sprite = "button_home",
                 .anchor = {0, 1},
                 .at = {80, -80},
                 .size = {110, 110},
                 .call = "LoadNextScene"})
        .add_component<game::LoadScene1>()
        ._SceneName = "Mini_Games";
    kit::button(s, c,
                {.name = "Zoom_In",
                 .sprite = "button_zoom_in",
                 .anchor = {1, 1},
                 .at = {-90, -90},
                 .size = {120, 120},
                 .target = &mgr_obj,
                 .call = "zoom_in"});
    kit::button(s, c,
                {.name = "Zoom_Out",
                 .sprite = "button_zoom_out",
                 .anchor = {1, 1},
                 .at = {-90, -230},
                 .size = {120, 120},
                 .target = &mgr_obj,
                 .call = "zoom_out"});

    // Decorations that turn by themselves.
    kit::sprite(s, {.name = "Sun", .sprite = "sun", .at = {-7.2f, 3.7f, 0}, .order = 1})
        .add_component<game::LoopRotate>();
    kit::sprite(s, {.name = "Lucky_Star", .sprite = "star", .at = {-5.2f, 3.9f, 0}, .order = 1})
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

void build_counter(Scene& s) {
    kit::sprite(s, {.name = "Counter", .sprite = "kitchen_counter", .at = {0, -3.5f, 0}});
    // Row of pieces that go back home.
    kit::piece(s, {.name = "Tomato",
                   .sprite = "tomato",
                   .at = {-7.6f, -2.8f, 0},
                   .box = {1, 1},
                   .order = kOnCounter})
        .add_component<game::dg>();
    kit::piece(s, {.name = "Meat",
                   .sprite = "meat_ball",
                   .at = {-6.1f, -2.8f, 0},
                   .box = {1.1f, 1},
                   .order = kOnCounter})
        .add_component<game::Meat_Drag_Burger>();
    kit::piece(s, {.name = "Sauce_Bottle",
                   .sprite = "sauce_bottle",
                   .at = {-4.6f, -2.9f, 0},
                   .box = {0.7f, 1.5f},
                   .order = kOnCounter})
        .add_component<game::Bottle_Drag_Burger>();
    GameObject& dough = kit::piece(s, {.name = "Dough",
                                       .sprite = "dough_ball",
                                       .at = {-3.1f, -2.9f, 0},
                                       .box = {1.1f, 0.9f},
                                       .scale = {0.9f, 0.8f, 1},
                                       .order = kOnCounter});
    dough.add_component<game::Dough_Making_Burger_Drag>();
    dough.set_tag("drag_meat");
    GameObject& patty = kit::piece(s, {.name = "Patty",
                                       .sprite = "patty",
                                       .at = {-1.6f, -2.9f, 0},
                                       .box = {1.2f, 0.6f},
                                       .order = kOnCounter});
    patty.add_component<game::Petty_Fry_Burger_Drag>();
    patty.set_tag("ready");
    kit::piece(s, {.name = "Play_Coin",
                   .sprite = "coin",
                   .at = {-0.2f, -2.9f, 0},
                   .box = {1.1f, 1.1f},
                   .order = kOnCounter})
        .add_component<game::Drag>();

    // Second row: a piece with a drop box, a free piece and a corner piece.
    GameObject& ball = kit::piece(s, {.name = "Toy_Ball",
                                      .sprite = "squishy_ball",
                                      .at = {-7.4f, -4.3f, 0},
                                      .box = {1, 1},
                                      .order = kOnCounter});
    ball.add_component<game::Drag1>();
    ball.set_tag("item");
    auto& box = ball.add_component<game::dragcontainerScript>();
    box.gx = -6;
    box.lx = -3;
    box.gy = 0;
    box.ly = 1.2f;
    hand(s, "hands", {-6.8f, -4.6f, 0});
    kit::piece(s, {.name = "Cheese",
                   .sprite = "cheese_slice",
                   .at = {-5.2f, -4.3f, 0},
                   .box = {1.2f, 0.8f},
                   .order = kOnCounter})
        .add_component<game::Generate_Item_Drag>();
    GameObject& lettuce = kit::piece(s, {.name = "Lettuce",
                                         .sprite = "lettuce",
                                         .at = {1.3f, -3.6f, 0},
                                         .box = {1.2f, 0.9f},
                                         .order = kOnCounter});
    lettuce.add_component<game::dg2>();
    lettuce.add_component<game::Own_drag_SCript>();

    // Right: two pieces that stay inside their boxes.
    auto& beater = boxed(kit::piece(s, {.name = "Beater",
                                        .sprite = "hand_beater",
                                        .at = {4.0f, -3.5f, 0},
                                        .box = {0.8f, 1.6f},
                                        .order = kOnCounter})
                             .add_component<game::Drag_Generic_Beater>(),
                         3.0f, 5.0f, -4.2f, -2.7f);
    beater.Hand_Beater = &hand(s, "Hand_Beater", {4.5f, -4.0f, 0});
    beater.Mix_s =
        &kit::sound(s, {.clip = "BeaterWhirr", .on = &beater.game_object(), .loop = true});
    engine::AudioSource& start =
        kit::sound(s, {.name = "Bitter_Sound", .clip = "BeaterStart", .on_activation = true});
    beater.Bitter_Sound = &start.game_object();  // switched on, it plays
    auto& bun = boxed(kit::piece(s, {.name = "Bun_Top",
                                     .sprite = "burger_bun_top",
                                     .at = {7.2f, -3.4f, 0},
                                     .box = {2.4f, 1.3f},
                                     .order = kOnCounter})
                          .add_component<game::Drag_Generic_Burger_Top>(),
                      6.3f, 8.0f, -4.3f, -2.7f);
    bun.Hand_Burger = &hand(s, "Hand_Burger", {7.8f, -3.9f, 0});
}

void build_finger_spinner(Scene& s) {
    kit::camera(s, {.background = {0.62f, 0.86f, 0.98f, 1}});
    build_spinner_corner(s);
    build_counter(s);
}

}  // namespace

SNACK_SCENE("Finger_Spinner", build_finger_spinner);
