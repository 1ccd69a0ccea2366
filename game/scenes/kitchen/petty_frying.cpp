// The patty frying station: the stove is lit with its knob, oil is poured into the pan, each
// raw patty fries, is turned with the spatula, fries again and goes onto the plate; the oil
// bottle comes back while patties are left. Next leads on to the topping table.

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/toolkit_button.h"
#include "game/interaction/Bottle_Drag_Burger.h"
#include "game/interaction/Petty_Fry_Burger_Drag.h"
#include "game/kitchen/patty/Oil_Bottle_Coll.h"
#include "game/kitchen/patty/Petty_Coll.h"
#include "game/kitchen/patty/Petty_Fry_Burger_Main.h"
#include "game/kitchen/patty/Plate_Petty_Coll.h"
#include "game/kitchen/patty/Spoon_Petty_Coll.h"
#include "game/kitchen/station_steps.h"
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/station_parts.h"

namespace {

using namespace engine;
using namespace game;

constexpr int kPatties = 3;
const Vec3 kPanAt{0.2f, -0.5f, 0};
const Vec3 kPlateAt{5.6f, -2.4f, 0};
const Vec3 kTrayAt{-5.8f, -2.0f, 0};

AnimationClip pouring() {
    AnimationClip c;
    c.name = "pour";
    c.add(AnimatedProperty::scale, {{0, 0}, {0.25f, 1}, {2.9f, 1}, {3.3f, 0}});
    c.add(AnimatedProperty::rotation_z, {{0, 20}, {0.4f, 0}, {2.9f, 0}, {3.3f, 20}});
    return c;
}

// The frying timer fills over the first side's 4.5 s.
AnimationClip filling() {
    AnimationClip c;
    c.name = "fill";
    c.add(AnimatedProperty::scale_x, {{0, 0}, {4.5f, 1}});
    return c;
}

ParticleSystem& smoke(Scene& s) {
    GameObject& o = s.create("Smoke_P");
    o.transform().set_position(kPanAt + Vec3{0, 0.4f, 0});
    auto& ps = o.add_component<ParticleSystem>();
    ps.main.play_on_awake = false;
    ps.main.looping = false;
    ps.main.duration = 4;
    ps.main.start_lifetime = 1.6f;
    ps.main.start_speed = 1.4f;
    ps.main.start_speed_variation = 0.5f;
    ps.main.start_size = 0.45f;
    ps.main.start_colors = {
        {1, 1, 1, 0.7f}, {0.9f, 0.92f, 0.95f, 0.6f}, {0.8f, 0.82f, 0.88f, 0.5f}};
    ps.main.gravity_modifier = -0.02f;
    ps.emission.rate_over_time = 14;
    ps.spread_degrees = 50;
    return ps;
}

void build_petty_frying(Scene& s) {
    kit::camera(s, 5);
    kit::background(s, "kitchen_background");
    kit::add_sound_manager(s);

    GameObject& mgr_obj = s.create("Petty_Fry_Burger_Main");
    auto& mgr = mgr_obj.add_component<Petty_Fry_Burger_Main>();
    mgr.Vo_Add_Oil = &parts::source(mgr_obj, "VoAddOil");
    mgr.Vo_Put_Petty_Frying = &parts::source(mgr_obj, "VoPutPettyFrying");
    mgr.Vo_Change_The_Petty_Side = &parts::source(mgr_obj, "VoChangeThePettySide");
    mgr.Vo_Putt_Petty_in_Plate = &parts::source(mgr_obj, "VoPuttPettyInPlate");
    mgr.Fire_s = &parts::source(mgr_obj, "FireOn");
    auto& drop = parts::source(mgr_obj, "PattyDrop");
    auto& fry = parts::source(mgr_obj, "FrySizzle", true);
    auto& flip = parts::source(mgr_obj, "PattyFlip");

    // The stove, its flame and the pan on top.
    kit::sprite(s, "Stove", "stove", {0.2f, -2.35f, 0}, nullptr, 1);
    GameObject& fire =
        kit::sprite(s, "Fire", "flame", kPanAt + Vec3{0, -0.55f, 0}, nullptr, 2).game_object();
    fire.set_active(false);
    mgr.Fire = &fire;
    kit::sprite(s, "Pan", "frying_pan", kPanAt + Vec3{0.7f, 0, 0}, nullptr, 3);
    GameObject& oil =
        kit::sprite(s, "Oil_Layer", "oil_layer", kPanAt + Vec3{0, 0.05f, 0}, nullptr, 4)
            .game_object();
    oil.transform().set_local_scale({0, 0, 0});
    oil.set_active(false);
    GameObject& pan_zone = parts::zone(s, "Stove_Coll", kPanAt, {3.0f, 1.2f});

    // The knob: pressed once, it lights the stove.
    GameObject& knob_off =
        parts::piece(s, "Off_Btn", "knob_off", {0.2f, -2.75f, 0}, {1.2f, 1.2f}, 5);
    auto& knob = knob_off.add_component<ToolkitButton>();
    knob.target = &mgr_obj;
    knob.press_message = "Stove_Btn";
    GameObject& knob_on =
        kit::sprite(s, "On_Btn", "knob_on", {0.2f, -2.75f, 0}, nullptr, 5).game_object();
    knob_on.set_active(false);
    mgr.Off_Btn = &knob_off;
    mgr.On_Btn = &knob_on;
    mgr.Indication_Stove_Btn = &parts::hint(s, "Indication_Stove_Btn", {0.8f, -3.3f, 0}, true);

    // The oil bottle waits off-screen; lighting the stove brings it over.
    GameObject& bottle =
        parts::piece(s, "Oil_Bottle", "oil_bottle", {10.5f, 1.52f, 0}, {1.0f, 2.1f}, 15);
    bottle.add_component<Bottle_Drag_Burger>();
    GameObject& bottle_hint = parts::hint(s, "Indication_Oil_Bottle", {5.2f, 0.9f, 0}, false);
    mgr.Oil_Bottle = &bottle;
    mgr.Indication_Oil_Bottle = &bottle_hint;
    GameObject& pour =
        kit::sprite(s, "Oil_Pour", "oil_pour", kPanAt + Vec3{0.9f, 1.9f, 0}, nullptr, 16)
            .game_object();
    pour.add_component<Animator>().add_state("pour", pouring());
    pour.transform().set_local_scale({0, 0, 0});
    pour.set_active(false);

    kit::sprite(s, "Trey", "shaping_tray", kTrayAt, nullptr, 2);
    kit::sprite(s, "Plate", "plate", kPlateAt, nullptr, 2);
    GameObject& plate_zone = parts::zone(s, "Plate_Coll", kPlateAt, {2.8f, 1.0f});
    GameObject& patty_hint = parts::hint(s, "Petty_Indi", kTrayAt + Vec3{-0.6f, 0.9f, 0}, false);
    GameObject& plate_hint = parts::hint(s, "Plate_Indi", kPlateAt + Vec3{0.7f, 0.9f, 0}, false);

    // The spatula rests on the left; it gets its drag script only when a patty is ready.
    GameObject& spoon = parts::piece(s, "Spoon", "spatula", {-4.88f, -0.73f, 0}, {3.0f, 0.9f}, 30);
    spoon.transform().set_local_scale({0.7f, 0.7f, 1});
    station::set_box(&spoon, false);
    GameObject& spoon_hint = parts::hint(s, "Spoon_Indi", {-4.2f, 0.1f, 0}, false);

    // The frying timer over the pan.
    GameObject& bar =
        kit::sprite(s, "Loading_Panel", "fry_bar", kPanAt + Vec3{0, 2.2f, 0}, nullptr, 20)
            .game_object();
    GameObject& bar_front =
        kit::sprite(s, "Loading_Bar_front", "fry_bar_fill", {0, 0, 0}, &bar.transform(), 21)
            .game_object();
    auto& bar_anim = bar_front.add_component<Animator>();
    bar_anim.add_state("fill", filling());
    bar_anim.set_enabled(false);
    bar.set_active(false);
    ParticleSystem& smoke_p = smoke(s);

    auto& pourer = bottle.add_component<Oil_Bottle_Coll>();
    pourer._Game_Object = bottle.name();
    pourer._Col_Game_Object = pan_zone.name();
    pourer.Active_Anim = &pour;
    pourer.Active_Item = &oil;
    pourer.Current_Indication = &bottle_hint;
    pourer.Next_Indication = &patty_hint;
    pourer.Oil_Filling_s = &parts::source(bottle, "OilFilling");

    for (int i = 0; i < kPatties; ++i) {
        std::string n = std::to_string(i + 1);
        auto fi = static_cast<float>(i);
        GameObject& raw =
            parts::piece(s, "Petty_" + n, "raw_patty", kTrayAt + Vec3{-1.15f + 1.15f * fi, 0.1f, 0},
                         {1.4f, 0.7f}, 10);
        raw.transform().set_local_scale({0.7f, 0.7f, 1});
        raw.add_component<Petty_Fry_Burger_Drag>();
        station::set_box(&raw, false);  // the oil comes first
        pourer.Trey_Petty.emplace_back(&raw);

        // The patty in the pan: its raw side and its fried side, the fried one carried away.
        GameObject& in_pan = s.create("Pan_Petty_" + n);
        in_pan.transform().set_position(kPanAt + Vec3{0, 0.15f, 0});
        auto& reach = in_pan.add_component<BoxCollider2D>();
        reach.set_size({1.4f, 0.8f});
        reach.set_is_trigger(true);
        reach.set_enabled(false);
        GameObject& raw_side =
            kit::sprite(s, "Simple_Petty_" + n, "raw_patty", {0, 0, 0}, &in_pan.transform(), 6)
                .game_object();
        raw_side.transform().set_local_scale({0.72f, 0.77f, 1});
        GameObject& fried = parts::piece(s, "Ready_Petty_" + n, "cooked_patty", {0, 0, 0},
                                         {1.5f, 0.7f}, 7, &in_pan.transform());
        fried.set_tag("ready");
        fried.transform().set_local_scale({0, 0, 0});
        fried.add_component<Petty_Fry_Burger_Drag>();
        station::set_box(&fried, false);
        in_pan.set_active(false);

        GameObject& on_plate =
            kit::sprite(s, "Plate_Petty_" + n, "cooked_patty",
                        kPlateAt + Vec3{0, 0.05f + 0.22f * fi, 0}, nullptr, 3 + i)
                .game_object();
        on_plate.transform().set_local_scale({0.8f, 0.8f, 1});
        on_plate.set_active(false);

        auto& frying = raw.add_component<Petty_Coll>();
        frying._Game_Object = raw.name();
        frying._Col_Game_Object = pan_zone.name();
        frying.Active_Meat_Simple_Petty = &in_pan;
        frying.Current_Indi = &patty_hint;
        frying.Smoke_P = &smoke_p;
        frying.Loading_Panel = &bar;
        frying.Loading_Bar_front = &bar_front;
        frying.Oil_Layer = &oil;
        frying.Spoon_Indi = &spoon_hint;
        frying.Spoon_Drag = &spoon;
        frying.Stove_Coll = &pan_zone;
        frying.Drag_s = &drop;
        frying.Fry_s = &fry;
        frying.gameobj_order = 10;

        auto& turning = in_pan.add_component<Spoon_Petty_Coll>();
        turning._Game_Object = in_pan.name();
        turning._Col_Game_Object = spoon.name();
        turning.Simple_Petty = &raw_side;
        turning.Ready_Petty = &fried;
        turning.Plate_Indi = &plate_hint;
        turning.Spoon_Drag = &spoon;
        turning.Spoon_Indi = &spoon_hint;
        turning.Loading_Panel = &bar;
        turning.Loading_Bar_Front = &bar_front;
        turning.Smoke_P = &smoke_p;
        turning.Bounce_s = &flip;
        turning.Fry_s = &fry;

        auto& plating = fried.add_component<Plate_Petty_Coll>();
        plating._Game_Object = fried.name();
        plating._Col_Game_Object = plate_zone.name();
        plating.Active_Petty_In_Plate = &on_plate;
        plating.Current_Indi = &plate_hint;
        plating.Stove_Coll = &pan_zone;
        plating.Oil_Bottle = &bottle;
        plating.Oil_Bottle_Indi = &bottle_hint;
        plating.Drag_s = &drop;
    }

    Canvas& ui = kit::canvas(s);
    mgr.Next_Btn = &parts::next_button(s, ui, "6_Burger_Topping");
    add_coin_bar(s);
}

}  // namespace

SNACK_SCENE("5_Petty_Frying", build_petty_frying);
