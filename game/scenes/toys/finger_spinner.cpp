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
#include "game/scenes/kit/scene_kit.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/shell/menus/LoadScene1.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;

// A piece on the counter: its sprite, a box to press and a kinematic body so the tray feels it.
template <class T>
T& piece(Scene& s, const char* name, const char* sprite, Vec3 at, Vec2 box, int order = 5) {
    GameObject& o = game::kit::sprite(s, name, sprite, at, nullptr, order).game_object();
    o.add_component<engine::BoxCollider2D>().set_size(box);
    o.add_component<engine::Rigidbody2D>().set_body_type(engine::RigidbodyType2D::kinematic);
    return o.add_component<T>();
}

template <class T>
T& boxed(T& p, float min_x, float max_x, float min_y, float max_y) {
    p.min_x = min_x;
    p.max_x = max_x;
    p.min_y = min_y;
    p.max_y = max_y;
    return p;
}

void build_spinner_corner(Scene& s) {
    GameObject& spinner =
        game::kit::sprite(s, "Finger_Spinner_Toy", "finger_spinner", {0, 1.4f, 0}, nullptr, 3)
            .game_object();
    auto& mgr = s.create("Rotation_Manager").add_component<game::RotationManager>();
    mgr.object_to_be_rotated = &spinner;
    mgr.glPlFltDeltaLimit = 12;
    mgr.glPlFltDeltaReduce = 0.6f;
    mgr.glPlIntLapsBeforeStopping = 5;

    engine::Canvas& c = game::kit::canvas(s);
    // Back to the toy box.
    auto& back = game::kit::button(s, "Back_Btn", c.transform(), "button_home",
                                   {{0, 1}, {80, -80}, {110, 110}});
    back.game_object().add_component<game::LoadScene1>()._SceneName = "Mini_Games";
    back.bind(back.game_object(), "LoadNextScene");
    game::kit::button(s, "Zoom_In", c.transform(), "button_zoom_in",
                      {{1, 1}, {-90, -90}, {120, 120}}, &mgr.game_object(), "zoom_in");
    game::kit::button(s, "Zoom_Out", c.transform(), "button_zoom_out",
                      {{1, 1}, {-90, -230}, {120, 120}}, &mgr.game_object(), "zoom_out");

    // Decorations that turn by themselves.
    game::kit::sprite(s, "Sun", "sun", {-7.2f, 3.7f, 0}, nullptr, 1)
        .game_object()
        .add_component<game::LoopRotate>();
    game::kit::sprite(s, "Lucky_Star", "star", {-5.2f, 3.9f, 0}, nullptr, 1)
        .game_object()
        .add_component<game::Rotation>();

    // The roly-poly: twists while dragged, rights itself when let go.
    GameObject& toy =
        game::kit::sprite(s, "Roly_Poly", "roly_poly", {5.6f, 0.6f, 0}, nullptr, 4).game_object();
    toy.add_component<engine::CircleCollider2D>().set_radius(0.8f);
    auto& body = toy.add_component<engine::Rigidbody2D>();
    body.set_gravity_scale(0);
    body.set_angular_drag(12);
    body.set_mass(10);  // heavy and damped: pushed back, it settles instead of rocking over
    body.set_constraints(engine::constraints2d::freeze_position);
    toy.add_component<game::Drag_Rotate>();
    toy.add_component<game::EulerGet>();

    GameObject& tray =
        game::kit::sprite(s, "Drop_Tray", "drop_tray", {-4.6f, 0.6f, 0}, nullptr, 2).game_object();
    auto& zone = tray.add_component<engine::BoxCollider2D>();
    zone.set_size({2.6f, 1.2f});
    zone.set_is_trigger(true);
    tray.add_component<game::Drop_Tray>();
}

void build_counter(Scene& s) {
    game::kit::sprite(s, "Counter", "kitchen_counter", {0, -3.5f, 0}, nullptr, 0);
    // Row of pieces that go back home.
    piece<game::dg>(s, "Tomato", "tomato", {-7.6f, -2.8f, 0}, {1, 1});
    piece<game::Meat_Drag_Burger>(s, "Meat", "meat_ball", {-6.1f, -2.8f, 0}, {1.1f, 1});
    piece<game::Bottle_Drag_Burger>(s, "Sauce_Bottle", "sauce_bottle", {-4.6f, -2.9f, 0},
                                    {0.7f, 1.5f});
    auto& dough = piece<game::Dough_Making_Burger_Drag>(s, "Dough", "dough_ball", {-3.1f, -2.9f, 0},
                                                        {1.1f, 0.9f});
    dough.game_object().set_tag("drag_meat");
    dough.transform().set_local_scale({0.9f, 0.8f, 1});
    auto& patty =
        piece<game::Petty_Fry_Burger_Drag>(s, "Patty", "patty", {-1.6f, -2.9f, 0}, {1.2f, 0.6f});
    patty.game_object().set_tag("ready");
    piece<game::Drag>(s, "Play_Coin", "coin", {-0.2f, -2.9f, 0}, {1.1f, 1.1f});

    // Second row: a piece with a drop box, a free piece and a corner piece.
    auto& ball = piece<game::Drag1>(s, "Toy_Ball", "squishy_ball", {-7.4f, -4.3f, 0}, {1, 1});
    ball.game_object().set_tag("item");
    auto& box = ball.game_object().add_component<game::dragcontainerScript>();
    box.gx = -6;
    box.lx = -3;
    box.gy = 0;
    box.ly = 1.2f;
    game::kit::sprite(s, "hands", "hint_hand", {-6.8f, -4.6f, 0}, nullptr, 8);
    piece<game::Generate_Item_Drag>(s, "Cheese", "cheese_slice", {-5.2f, -4.3f, 0}, {1.2f, 0.8f});
    auto& lettuce = piece<game::dg2>(s, "Lettuce", "lettuce", {1.3f, -3.6f, 0}, {1.2f, 0.9f});
    lettuce.game_object().add_component<game::Own_drag_SCript>();

    // Right: two pieces that stay inside their boxes.
    auto& beater = boxed(piece<game::Drag_Generic_Beater>(s, "Beater", "hand_beater",
                                                          {4.0f, -3.5f, 0}, {0.8f, 1.6f}),
                         3.0f, 5.0f, -4.2f, -2.7f);
    GameObject& beater_hand =
        game::kit::sprite(s, "Hand_Beater", "hint_hand", {4.5f, -4.0f, 0}, nullptr, 8)
            .game_object();
    beater.Hand_Beater = &beater_hand;
    auto& whirr = beater.game_object().add_component<engine::AudioSource>();
    whirr.clip = "BeaterWhirr";
    whirr.loop = true;
    whirr.play_on_awake = false;
    beater.Mix_s = &whirr;
    GameObject& start_sound = s.create("Bitter_Sound");
    start_sound.add_component<engine::AudioSource>().clip = "BeaterStart";
    start_sound.set_active(false);  // switched on, it plays
    beater.Bitter_Sound = &start_sound;
    auto& bun = boxed(piece<game::Drag_Generic_Burger_Top>(s, "Bun_Top", "burger_bun_top",
                                                           {7.2f, -3.4f, 0}, {2.4f, 1.3f}),
                      6.3f, 8.0f, -4.3f, -2.7f);
    GameObject& bun_hand =
        game::kit::sprite(s, "Hand_Burger", "hint_hand", {7.8f, -3.9f, 0}, nullptr, 8)
            .game_object();
    bun.Hand_Burger = &bun_hand;
}

void build_finger_spinner(Scene& s) {
    game::kit::camera(s, 5, {0.62f, 0.86f, 0.98f, 1});
    build_spinner_corner(s);
    build_counter(s);
}

}  // namespace

SNACK_SCENE("Finger_Spinner", build_finger_spinner);
