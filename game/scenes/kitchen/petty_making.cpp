// The patty shaping station: three balls of meat dough in a bowl, a shaping board and a plate.
// Each ball goes onto the board, is pressed flat three times and carried to the plate; the Next
// button comes in with the first plated patty and leads on to the frying station.

#include "engine/physics/collider2d.h"
#include "engine/ui/toolkit_button.h"
#include "game/interaction/Dough_Making_Burger_Drag.h"
#include "game/kitchen/patty/Dough_Making_Burger.h"
#include "game/kitchen/patty/Dough_Making_Trey_Coll.h"
#include "game/kitchen/patty/Ready_Dough_Plate_Coll.h"
#include "game/kitchen/patty/Trey_Petty_Btn.h"
#include "game/kitchen/station_steps.h"
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/station_parts.h"

namespace {

using namespace engine;
using namespace game;

constexpr int kBalls = 3;
const Vec3 kTrayAt{0.4f, -1.3f, 0};
const Vec3 kPlateAt{5.4f, -2.0f, 0};

void build_petty_making(Scene& s) {
    kit::camera(s, 5);
    kit::background(s, "kitchen_background");
    kit::add_sound_manager(s);

    GameObject& mgr_obj = s.create("Dough_Making_Burger");
    auto& mgr = mgr_obj.add_component<Dough_Making_Burger>();
    mgr.Vo_Click_On_Petty = &parts::source(mgr_obj, "VoClickOnPetty");
    auto& drop = parts::source(mgr_obj, "DoughPlop");

    kit::sprite(s, "Bowl", "dough_bowl", {-5.4f, -2.3f, 0}, nullptr, 12);
    kit::sprite(s, "Trey", "shaping_tray", kTrayAt, nullptr, 2);
    kit::sprite(s, "Plate", "plate", kPlateAt, nullptr, 2);
    GameObject& tray_zone = parts::zone(s, "Trey_Collider", kTrayAt, {3.4f, 1.2f});
    parts::zone(s, "Plate_Zone", kPlateAt, {2.8f, 1.0f});

    GameObject& bowl_hint = parts::hint(s, "Bowl_Indi", {-4.8f, -0.6f, 0}, true);
    mgr.Petty_Btn_Indi = &parts::hint(s, "Petty_Btn_Indi", kTrayAt + Vec3{0.7f, 0.5f, 0}, false);
    GameObject& plate_hint = parts::hint(s, "Plate_Indi", kPlateAt + Vec3{0.7f, 0.9f, 0}, false);
    mgr.Petty_Plate_Indi = &plate_hint;

    std::array<GameObject*, kBalls> balls{};
    std::array<Ready_Dough_Plate_Coll*, kBalls> plated{};
    for (int i = 0; i < kBalls; ++i) {
        std::string n = std::to_string(i + 1);
        auto fi = static_cast<float>(i);
        GameObject& ball =
            parts::piece(s, "Dough_" + n, "meat_dough",
                         {-6.4f + fi, -1.55f + (i == 1 ? 0.15f : 0), 0}, {1.1f, 0.9f}, 10);
        ball.set_tag("drag_meat");
        ball.transform().set_local_scale({0.9f, 0.8f, 0});
        ball.add_component<Dough_Making_Burger_Drag>();
        station::set_box(&ball, i == 0);  // only the first ball can be picked up at first
        balls[static_cast<std::size_t>(i)] = &ball;

        // Its raw patty on the board, pressed through its button.
        GameObject& raw =
            kit::sprite(s, "Raw_Petty_" + n, "raw_patty", kTrayAt + Vec3{0, 0.1f, 0}, nullptr, 5)
                .game_object();
        raw.add_component<BoxCollider2D>().set_size({1.5f, 0.8f});
        station::set_box(&raw, false);
        auto& press = raw.add_component<ToolkitButton>();
        press.target = &raw;
        press.press_message = "Petty_btnn";
        auto& flatten = raw.add_component<Trey_Petty_Btn>();
        raw.set_active(false);

        // The finished patty that replaces it, carried to the plate.
        GameObject& ready = parts::piece(s, "Ready_Petty_" + n, "shaped_patty",
                                         kTrayAt + Vec3{0, 0.1f, 0}, {1.6f, 0.7f}, 14);
        ready.add_component<Dough_Making_Burger_Drag>();
        auto& to_plate = ready.add_component<Ready_Dough_Plate_Coll>();
        ready.set_active(false);
        flatten.Ready_Petty = &ready;

        GameObject& on_plate =
            kit::sprite(s, "Plate_Petty_" + n, "shaped_patty",
                        kPlateAt + Vec3{0, 0.05f + 0.22f * fi, 0}, nullptr, 3 + i)
                .game_object();
        on_plate.set_active(false);

        auto& land = ball.add_component<Dough_Making_Trey_Coll>();
        land._Game_Object = ball.name();
        land._Col_Game_Object = tray_zone.name();
        land.Active_Meat = &raw;
        land.Bowl_Indi = &bowl_hint;
        land.Trey_Collider = &tray_zone;
        land.Drag_s = &drop;

        to_plate._Game_Object = ready.name();
        to_plate._Col_Game_Object = "Plate_Zone";
        to_plate.Active_Meat_In_Plate = &on_plate;
        to_plate.Plate_Indi = &plate_hint;
        to_plate.Trey_Collider = &tray_zone;
        to_plate.Bowl_Indi = &bowl_hint;
        to_plate.Drag_s = &drop;
        plated[static_cast<std::size_t>(i)] = &to_plate;
    }
    for (std::size_t i = 0; i + 1 < kBalls; ++i)
        plated[i]->Next_Bowl_Dough = balls[i + 1];

    Canvas& ui = kit::canvas(s);
    mgr.Next_Btn = &parts::next_button(s, ui, "5_Petty_Frying");
    add_coin_bar(s);
}

}  // namespace

SNACK_SCENE("4_Petty_Making", build_petty_making);
