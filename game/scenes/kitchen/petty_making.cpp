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
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/scenes/kitchen/kitchen_room.h"

namespace {

using namespace engine;
using namespace game;

const Vec3 kTrayAt{0.4f, -1.3f, 0};
const Vec3 kPlateAt{5.4f, -2.0f, 0};

// One ball of dough and what it becomes: its raw patty on the board and the finished patty
// that replaces it, to be carried onto the plate (where its own plated patty then shows).
struct Ball {
    GameObject& dough;
    GameObject& raw;
    GameObject& ready;
    Ready_Dough_Plate_Coll& to_plate;
};

Ball ball(Scene& s, int i, const GameObject& plate_zone) {
    std::string n = std::to_string(i + 1);
    auto fi = static_cast<float>(i);
    GameObject& dough =
        kit::piece(s, {.name = "Dough_" + n,
                       .sprite = "meat_dough",
                       .at = {-6.4f + fi, -1.55f + (i == 1 ? 0.15f : 0), 0},
                       .box = {1.1f, 0.9f},
                       .scale = {0.9f, 0.8f, 0},
                       .order = 10,
                       .touchable = i == 0});  // only the first ball can be picked up at first
    dough.set_tag("drag_meat");
    dough.add_component<Dough_Making_Burger_Drag>();

    // Its raw patty on the board, pressed through its button.
    GameObject& raw = kit::sprite(s, {.name = "Raw_Petty_" + n,
                                      .sprite = "raw_patty",
                                      .at = kTrayAt + Vec3{0, 0.1f, 0},
                                      .order = 5});
    raw.add_component<BoxCollider2D>().set_size({1.5f, 0.8f});
    station::set_box(&raw, false);
    kit::touch(raw, {.press = "Petty_btnn"});
    auto& flatten = raw.add_component<Trey_Petty_Btn>();
    raw.set_active(false);

    // The finished patty that replaces it, carried to the plate.
    GameObject& ready = kit::piece(s, {.name = "Ready_Petty_" + n,
                                       .sprite = "shaped_patty",
                                       .at = kTrayAt + Vec3{0, 0.1f, 0},
                                       .box = {1.6f, 0.7f},
                                       .order = 14});
    ready.add_component<Dough_Making_Burger_Drag>();
    auto& to_plate = room::drop_script<Ready_Dough_Plate_Coll>(ready, plate_zone);
    ready.set_active(false);
    flatten.Ready_Petty = &ready;

    to_plate.Active_Meat_In_Plate = &room::plated_patty(s, i, "shaped_patty", kPlateAt);
    return {dough, raw, ready, to_plate};
}

void build_petty_making(Scene& s) {
    room::kitchen_wall(s);

    GameObject& mgr_obj = s.create("Dough_Making_Burger");
    auto& mgr = mgr_obj.add_component<Dough_Making_Burger>();
    mgr.Vo_Click_On_Petty = &kit::sound(s, {.clip = "VoClickOnPetty", .on = &mgr_obj});
    AudioSource& drop = kit::sound(s, {.clip = "DoughPlop", .on = &mgr_obj});

    kit::sprite(s, {.name = "Bowl", .sprite = "dough_bowl", .at = {-5.4f, -2.3f, 0}, .order = 12});
    kit::sprite(s, {.name = "Trey", .sprite = "shaping_tray", .at = kTrayAt, .order = 2});
    kit::sprite(s, {.name = "Plate", .sprite = "plate", .at = kPlateAt, .order = 2});
    GameObject& tray_zone =
        kit::zone(s, {.name = "Trey_Collider", .at = kTrayAt, .size = {3.4f, 1.2f}});
    GameObject& plate_zone =
        kit::zone(s, {.name = "Plate_Zone", .at = kPlateAt, .size = {2.8f, 1.0f}});

    GameObject& bowl_hint =
        kit::hint(s, {.name = "Bowl_Indi", .at = {-4.8f, -0.6f, 0}, .shown = true});
    mgr.Petty_Btn_Indi =
        &kit::hint(s, {.name = "Petty_Btn_Indi", .at = kTrayAt + Vec3{0.7f, 0.5f, 0}});
    GameObject& plate_hint =
        kit::hint(s, {.name = "Plate_Indi", .at = kPlateAt + Vec3{0.7f, 0.9f, 0}});
    mgr.Petty_Plate_Indi = &plate_hint;

    std::array<GameObject*, room::kPatties> balls{};
    std::array<Ready_Dough_Plate_Coll*, room::kPatties> plated{};
    for (int i = 0; i < room::kPatties; ++i) {
        Ball b = ball(s, i, plate_zone);
        balls[static_cast<std::size_t>(i)] = &b.dough;

        auto& land = room::drop_script<Dough_Making_Trey_Coll>(b.dough, tray_zone);
        land.Active_Meat = &b.raw;
        land.Bowl_Indi = &bowl_hint;
        land.Trey_Collider = &tray_zone;
        land.Drag_s = &drop;

        b.to_plate.Plate_Indi = &plate_hint;
        b.to_plate.Trey_Collider = &tray_zone;
        b.to_plate.Bowl_Indi = &bowl_hint;
        b.to_plate.Drag_s = &drop;
        plated[static_cast<std::size_t>(i)] = &b.to_plate;
    }
    for (std::size_t i = 0; i + 1 < room::kPatties; ++i)
        plated[i]->Next_Bowl_Dough = balls[i + 1];

    mgr.Next_Btn = &room::station_exit(s, "5_Petty_Frying");
}

}  // namespace

SNACK_SCENE("4_Petty_Making", build_petty_making);
