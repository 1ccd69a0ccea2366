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
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/scenes/kitchen/kitchen_room.h"

namespace {

using namespace engine;
using namespace game;

// The flame, pan, oil, smoke, timer and drop zone are all offsets from kPanAt and move with it.
// The stove, its knob and the bottle's hint have positions of their own and would have to be moved
// by hand.
const Vec3 kPanAt{0.2f, -0.5f, 0};
const Vec3 kPlateAt{5.6f, -2.4f, 0};
const Vec3 kTrayAt{-5.8f, -2.0f, 0};

// Builds the 3.3 s stream of oil: it swells to full size in 0.25 s, holds until 2.9 s and shrinks
// away while tilting back to 20 degrees. It begins and ends at scale 0, so nothing pops in or is
// left hanging over the pan.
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
    // Only the width grows, so the fill keeps its height inside the frame. Nothing here ties the
    // 4.5 to the script that times the frying, so a change to one needs the same change to the
    // other.
    c.add(AnimatedProperty::scale_x, {{0, 0}, {4.5f, 1}});
    return c;
}

// Makes the single smoke source that all patties share. It neither loops nor plays on its own, so
// each use has to start it. One run emits for 4 s at 14 a second, about 56 puffs, and the last
// fade by about 5.6 s.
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
    // A slightly negative gravity makes the smoke keep drifting upwards instead of falling back
    // onto the pan.
    ps.main.gravity_modifier = -0.02f;
    ps.emission.rate_over_time = 14;
    ps.spread_degrees = 50;
    return ps;
}

// One patty's three objects: raw on the tray, in the pan (raw side and fried side), on the plate.
struct Patty {
    GameObject& raw;
    GameObject& in_pan;
    GameObject& raw_side;
    GameObject& fried;
    GameObject& on_plate;
};

// Builds the objects of patty i at every stage up front, so frying swaps which one is seen instead
// of creating anything. Object names count from 1, so patty 0 is "Petty_1".
Patty patty(Scene& s, int i) {
    std::string n = std::to_string(i + 1);
    auto fi = static_cast<float>(i);
    // The raw patties lie 1.15 apart, starting left of the tray's middle: with the tray at x -5.8,
    // patties 0, 1 and 2 are at -6.95, -5.8 and -4.65.
    GameObject& raw = kit::piece(s, {.name = "Petty_" + n,
                                     .sprite = "raw_patty",
                                     .at = kTrayAt + Vec3{-1.15f + 1.15f * fi, 0.1f, 0},
                                     .box = {1.4f, 0.7f},
                                     .scale = {0.7f, 0.7f, 1},
                                     .order = 10,
                                     .touchable = false});  // the oil comes first
    raw.add_component<Petty_Fry_Burger_Drag>();

    // The patty in the pan: its raw side and its fried side, the fried one carried away.
    GameObject& in_pan = kit::zone(s, {.name = "Pan_Petty_" + n,
                                       .at = kPanAt + Vec3{0, 0.15f, 0},
                                       .size = {1.4f, 0.8f},
                                       .enabled = false});
    GameObject& raw_side = kit::sprite(s, {.name = "Simple_Petty_" + n,
                                           .sprite = "raw_patty",
                                           .parent = &in_pan.transform(),
                                           .scale = {0.72f, 0.77f, 1},
                                           .order = 6});
    // The fried side starts at scale 0 and untouchable, so it can neither be seen nor dragged off
    // while the raw side is still up. Turning has to undo both.
    GameObject& fried = kit::piece(s, {.name = "Ready_Petty_" + n,
                                       .sprite = "cooked_patty",
                                       .parent = &in_pan.transform(),
                                       .box = {1.5f, 0.7f},
                                       .scale = {0, 0, 0},
                                       .order = 7,
                                       .touchable = false});
    // Raw and fried patties use the same drag script, and the tag is what marks this one as fried.
    fried.set_tag("ready");
    fried.add_component<Petty_Fry_Burger_Drag>();
    in_pan.set_active(false);

    GameObject& on_plate = room::plated_patty(s, i, "cooked_patty", kPlateAt, {0.8f, 0.8f, 1});
    return {raw, in_pan, raw_side, fried, on_plate};
}

void build_petty_frying(Scene& s) {
    room::kitchen_wall(s);

    GameObject& mgr_obj = s.create("Petty_Fry_Burger_Main");
    auto& mgr = mgr_obj.add_component<Petty_Fry_Burger_Main>();
    // All these sounds sit on the manager's object. Looping is off unless asked for, and only the
    // sizzle asks, so whichever step starts the sizzle relies on a later one to stop it.
    auto voice = [&](const char* clip, bool loop = false) {
        return &kit::sound(s, {.clip = clip, .on = &mgr_obj, .loop = loop});
    };
    mgr.Vo_Add_Oil = voice("VoAddOil");
    mgr.Vo_Put_Petty_Frying = voice("VoPutPettyFrying");
    mgr.Vo_Change_The_Petty_Side = voice("VoChangeThePettySide");
    mgr.Vo_Putt_Petty_in_Plate = voice("VoPuttPettyInPlate");
    mgr.Fire_s = voice("FireOn");
    AudioSource* drop = voice("PattyDrop");
    AudioSource* fry = voice("FrySizzle", true);
    AudioSource* flip = voice("PattyFlip");

    // The stove, its flame and the pan on top.
    kit::sprite(s, {.name = "Stove", .sprite = "stove", .at = {0.2f, -2.35f, 0}, .order = 1});
    mgr.Fire = &kit::sprite(s, {.name = "Fire",
                                .sprite = "flame",
                                .at = kPanAt + Vec3{0, -0.55f, 0},
                                .order = 2,
                                .shown = false});
    kit::sprite(
        s, {.name = "Pan", .sprite = "frying_pan", .at = kPanAt + Vec3{0.7f, 0, 0}, .order = 3});
    // The oil is hidden and also has scale 0, so it must be both shown and grown before it can be
    // seen in the pan.
    GameObject& oil = kit::sprite(s, {.name = "Oil_Layer",
                                      .sprite = "oil_layer",
                                      .at = kPanAt + Vec3{0, 0.05f, 0},
                                      .scale = {0, 0, 0},
                                      .order = 4,
                                      .shown = false});
    // One zone receives both the oil bottle and the raw patties. What happens on a drop depends on
    // the script of the dragged object, not on the zone.
    GameObject& pan_zone = kit::zone(s, {.name = "Stove_Coll", .at = kPanAt, .size = {3.0f, 1.2f}});

    // The knob: pressed once, it lights the stove.
    GameObject& knob_off = kit::piece(s, {.name = "Off_Btn",
                                          .sprite = "knob_off",
                                          .at = {0.2f, -2.75f, 0},
                                          .box = {1.4f, 1.4f},
                                          .order = 5});
    // The press reaches the manager by method name. The lit knob waits hidden at the same
    // position, so swapping the two looks like a turn, and the lit one has no touch area for a
    // second press.
    kit::touch(knob_off, {.target = &mgr_obj, .press = "Stove_Btn"});
    mgr.Off_Btn = &knob_off;
    mgr.On_Btn = &kit::sprite(s, {.name = "On_Btn",
                                  .sprite = "knob_on",
                                  .at = {0.2f, -2.75f, 0},
                                  .order = 5,
                                  .shown = false});
    // This hint is visible from the start because lighting the stove is the first thing to do.
    mgr.Indication_Stove_Btn =
        &kit::hint(s, {.name = "Indication_Stove_Btn", .at = {0.8f, -3.3f, 0}, .shown = true});

    // The oil bottle waits off-screen; lighting the stove brings it over.
    GameObject& bottle = kit::piece(s, {.name = "Oil_Bottle",
                                        .sprite = "oil_bottle",
                                        .at = {10.5f, 1.52f, 0},
                                        .box = {1.0f, 2.1f},
                                        .order = 15});
    bottle.add_component<Bottle_Drag_Burger>();
    GameObject& bottle_hint =
        kit::hint(s, {.name = "Indication_Oil_Bottle", .at = {5.2f, 0.9f, 0}});
    mgr.Oil_Bottle = &bottle;
    mgr.Indication_Oil_Bottle = &bottle_hint;
    GameObject& pour = kit::sprite(s, {.name = "Oil_Pour",
                                       .sprite = "oil_pour",
                                       .at = kPanAt + Vec3{0.9f, 1.9f, 0},
                                       .scale = {0, 0, 0},
                                       .order = 16});
    pour.add_component<Animator>().add_state("pour", pouring());
    // The object is inactive until the bottle reaches the pan, which keeps the pour clip from
    // running as the scene opens.
    pour.set_active(false);

    kit::sprite(s, {.name = "Trey", .sprite = "shaping_tray", .at = kTrayAt, .order = 2});
    kit::sprite(s, {.name = "Plate", .sprite = "plate", .at = kPlateAt, .order = 2});
    GameObject& plate_zone =
        kit::zone(s, {.name = "Plate_Coll", .at = kPlateAt, .size = {2.8f, 1.0f}});
    GameObject& patty_hint =
        kit::hint(s, {.name = "Petty_Indi", .at = kTrayAt + Vec3{-0.6f, 0.9f, 0}});
    GameObject& plate_hint =
        kit::hint(s, {.name = "Plate_Indi", .at = kPlateAt + Vec3{0.7f, 0.9f, 0}});

    // The spatula rests on the left; it gets its drag script only when a patty is ready.
    GameObject& spoon = kit::piece(s, {.name = "Spoon",
                                       .sprite = "spatula",
                                       .at = {-4.88f, -0.73f, 0},
                                       .box = {3.0f, 0.9f},
                                       .scale = {0.7f, 0.7f, 1},
                                       .order = 30,
                                       .touchable = false});
    GameObject& spoon_hint = kit::hint(s, {.name = "Spoon_Indi", .at = {-4.2f, 0.1f, 0}});

    // The frying timer over the pan.
    GameObject& bar = kit::sprite(s, {.name = "Loading_Panel",
                                      .sprite = "fry_bar",
                                      .at = kPanAt + Vec3{0, 2.2f, 0},
                                      .order = 20});
    // The fill is a child of the frame, so hiding the bar hides both. Its animator is disabled
    // separately, so the timer runs only when the bar is active and the animator has been enabled.
    GameObject& bar_front = kit::sprite(s, {.name = "Loading_Bar_front",
                                            .sprite = "fry_bar_fill",
                                            .parent = &bar.transform(),
                                            .order = 21});
    auto& bar_anim = bar_front.add_component<Animator>();
    bar_anim.add_state("fill", filling());
    bar_anim.set_enabled(false);
    bar.set_active(false);
    ParticleSystem& smoke_p = smoke(s);

    // Pouring is set up before the patties because the loop below adds each raw patty to its list.
    // The bottle's hint is the current one and the tray's hint the next, which leads the child
    // from the oil to the patties.
    auto& pourer = room::drop_script<Oil_Bottle_Coll>(bottle, pan_zone);
    pourer.Active_Anim = &pour;
    pourer.Active_Item = &oil;
    pourer.Current_Indication = &bottle_hint;
    pourer.Next_Indication = &patty_hint;
    pourer.Oil_Filling_s = &kit::sound(s, {.clip = "OilFilling", .on = &bottle});

    // Each patty is fried on the pan, turned with the spatula and carried to the plate.
    for (int i = 0; i < room::kPatties; ++i) {
        // The struct is local to one turn of the loop, but its members are references, so the
        // addresses taken from it are those of the scene's objects and stay valid after the turn
        // ends.
        Patty p = patty(s, i);
        pourer.Trey_Petty.emplace_back(&p.raw);
        // Each patty gets a chain of three drops: the raw one onto the pan zone, the spatula onto
        // the patty in the pan, and the fried one onto the plate zone. Each script holds the
        // objects that the following step needs.
        auto& frying = room::drop_script<Petty_Coll>(p.raw, pan_zone);
        auto& turning = room::drop_script<Spoon_Petty_Coll>(p.in_pan, spoon);
        auto& plating = room::drop_script<Plate_Petty_Coll>(p.fried, plate_zone);
        // The steps share the pan, the spatula, the timer, the smoke and the sounds.
        frying.Stove_Coll = plating.Stove_Coll = &pan_zone;
        frying.Spoon_Drag = turning.Spoon_Drag = &spoon;
        frying.Spoon_Indi = turning.Spoon_Indi = &spoon_hint;
        frying.Loading_Panel = turning.Loading_Panel = &bar;
        frying.Loading_Bar_front = turning.Loading_Bar_Front = &bar_front;
        frying.Smoke_P = turning.Smoke_P = &smoke_p;
        frying.Fry_s = turning.Fry_s = fry;
        frying.Drag_s = plating.Drag_s = drop;
        // The plate hint is what comes after turning and is the current hint while plating, so
        // both scripts must hold the same object for one to show it and the other to clear it.
        turning.Plate_Indi = plating.Current_Indi = &plate_hint;

        frying.Active_Meat_Simple_Petty = &p.in_pan;
        frying.Current_Indi = &patty_hint;
        frying.Oil_Layer = &oil;
        // This equals the draw order that patty() gives the raw patty. If one changes, the other
        // has to follow.
        frying.gameobj_order = 10;
        turning.Simple_Petty = &p.raw_side;
        turning.Ready_Petty = &p.fried;
        turning.Bounce_s = flip;
        plating.Active_Petty_In_Plate = &p.on_plate;
        // Plating also knows the bottle and its hint, because it is the step after which the oil
        // comes back for the next patty.
        plating.Oil_Bottle = &bottle;
        plating.Oil_Bottle_Indi = &bottle_hint;
    }

    // The exit button is handed to the manager, and the scene name given here has to match the
    // name under which the topping table is registered.
    mgr.Next_Btn = &room::station_exit(s, "6_Burger_Topping");
}

}  // namespace

SNACK_SCENE("5_Petty_Frying", build_petty_frying);
