// The fries station of the food round: two potatoes go through the cutter into the basket, the
// basket fries in the oil while the timer fills, the fries are shaken out onto the tray, salted
// with the shaker held down, and scooped into their box. The full box is the dish the round
// carries on; its finish button routes to the next dish.

#include "engine/fx/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "game/effects/FillUp.h"
#include "game/interaction/Bottle_Drag_Burger.h"
#include "game/kitchen/fries/Fries_Box_Coll.h"
#include "game/kitchen/fries/Fries_Making_Main.h"
#include "game/kitchen/fries/Fries_Tray_Coll.h"
#include "game/kitchen/fries/Fryer_Coll.h"
#include "game/kitchen/fries/Potato_Cutter.h"
#include "game/kitchen/fries/Salt_Shaker_Hold.h"
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/menus/Home_Btn.h"
#include "game/shell/menus/Next_Btn_DontDestroy_Burger.h"
#include "game/shell/menus/Next_Btn_Effect.h"

namespace {

using namespace engine;
using namespace game;
using game::kit::part;

// Left to right along the counter, whose top is near y = -2.9: potatoes, cutter, fryer, tray,
// and the box that comes in last.
const Vec3 kCrateAt{-6.4f, -2.4f, 0};
// The cutter body, its press and its drop zone share x = -3.1, and the basket sits a little to
// their right, so moving the cutter means moving all four constants together.
const Vec3 kCutterAt{-3.1f, -1.3f, 0};
const Vec3 kPressAt{-3.1f, 0.45f, 0};
const Vec3 kHopperAt{-3.1f, 0.0f, 0};
const Vec3 kBasketAt{-2.7f, -2.3f, 0};  // the wire part under the cutter's mouth
const Vec3 kFryerAt{1.0f, -1.55f, 0};
// Centre of the fryer's drop zone, source of the bubbles and, through its x, the place of the
// timer bar; a change here shifts all three, while the fryer's own sprite stays at kFryerAt.
const Vec3 kOilAt{1.0f, -0.7f, 0};
// Used twice: the dipped basket is built here, and the tray step receives the same point as
// Basket_Rest, so both stay in agreement when it is changed.
const Vec3 kDippedAt{1.4f, -0.6f, 0};
const Vec3 kTrayAt{4.6f, -2.5f, 0};
const Vec3 kHeapAt{4.6f, -2.05f, 0};
// The shaker's working place, not where it is built: it starts kOffTop higher, at y = -0.1 + 7.5 =
// 7.4. The grains and the shaker's hint are placed from this point too.
const Vec3 kSaltAt{4.6f, -0.1f, 0};
const Vec3 kBoxAt{7.1f, -2.2f, 0};
const Vec3 kOffRight{12, 0, 0};
const Vec3 kOffTop{0, 7.5f, 0};
const Vec3 kSticksIn{-0.4f, 0.3f, 0};    // a basket's fries, from the basket
const Vec3 kHintUnder{0.25f, -0.9f, 0};  // a hint's fingertip just under what it points at
constexpr float kPotatoY = -1.75f;
// One x for each potato, 0.7 to either side of the crate's -6.4. The loop in cutting() counts to
// two on its own, so a third entry here needs that bound raised as well, and raw_basket() has a
// matching loop for the sticks.
constexpr float kPotatoX[] = {-7.1f, -5.7f};

// The fries standing in the box: x, y from the box, tilt in degrees.
struct FryPlace {
    float x, y, tilt;
};
// The first five stand in a row from left to right and the last two sit lower in front of the
// gaps. Their order sets the names Box_Fry_1 to Box_Fry_7 and the order of the list given to
// Fries_Box_Coll. The builder loops over the whole array, so a row can be added or dropped without
// touching a count.
constexpr FryPlace kBoxFries[] = {{-0.55f, 0.75f, 14}, {-0.3f, 0.9f, 6},    {-0.05f, 0.98f, -2},
                                  {0.2f, 0.92f, -8},   {0.45f, 0.78f, -16}, {-0.42f, 0.6f, 22},
                                  {0.34f, 0.62f, -24}};

// Shared base for both emitters: a root object at a world position, silent until a component
// starts it because play_on_awake is off, and looping so that it keeps emitting past its
// one-second duration until stopped. The callers add just the look and the rate. The scene keeps
// the object; the returned reference is for wiring.
ParticleSystem& particles(Scene& s, const std::string& name, Vec3 at) {
    GameObject& o = s.create(name);
    o.transform().set_position(at);
    auto& ps = o.add_component<ParticleSystem>();
    ps.main.play_on_awake = false;
    ps.main.looping = true;
    ps.main.duration = 1;
    return ps;
}

ParticleSystem& oil_bubbles(Scene& s) {
    ParticleSystem& ps = particles(s, "Oil_Bubbles", kOilAt);
    ps.main.start_lifetime = 0.6f;
    ps.main.start_speed = 0.9f;
    ps.main.start_speed_variation = 0.5f;
    ps.main.start_size = 0.2f;
    ps.main.start_colors = {{1, 0.97f, 0.8f, 0.9f}, {1, 0.9f, 0.55f, 0.9f}, {1, 1, 1, 0.8f}};
    // Slightly below zero, so the bubbles drift up instead of falling. At 24 a second and 0.6 s of
    // life, about 14 are alive at once.
    ps.main.gravity_modifier = -0.02f;
    ps.emission.rate_over_time = 24;
    ps.spread_degrees = 80;
    return ps;
}

// Falls from the shaker's cap when it is turned over above the heap.
ParticleSystem& salt_grains(Scene& s) {
    // One unit below the shaker's working place, at y = -1.1, which leaves about 0.95 units of
    // fall to the heap at y = -2.05.
    ParticleSystem& ps = particles(s, "Salt_P", kSaltAt + Vec3{0, -1.0f, 0});
    ps.main.start_lifetime = 0.75f;
    ps.main.start_speed = 0.5f;
    ps.main.start_speed_variation = 0.3f;
    ps.main.start_size = 0.1f;
    ps.main.start_colors = {{1, 1, 1, 1}, {0.92f, 0.95f, 1, 1}};
    ps.main.gravity_modifier = 0.5f;
    ps.emission.rate_over_time = 45;
    ps.spread_degrees = 50;
    return ps;
}

// A basket with a bunch of fries in it, the fries behind its wires.
GameObject& fries_in(Scene& s, GameObject& basket, const std::string& name,
                     const std::string& sprite, Vec3 at, Vec3 scale, int order, bool shown) {
    // Parenting makes the fries follow the basket when it is dragged, and makes the position local
    // to the basket. The caller has to pass an order below the basket's own for the wires to be
    // drawn in front: 6 under 7 for the raw basket, 3 under 4 for the dipped one.
    return kit::sprite(s, {.name = name,
                           .sprite = sprite,
                           .parent = &basket.transform(),
                           .at = at,
                           .scale = scale,
                           .order = order,
                           .shown = shown});
}

// The potatoes in their crate and the cutter with its press and its drop zone.
struct Cutting {
    GameObject& press;
    GameObject& zone;
    GameObject& hint;
    std::vector<Ref<GameObject>> potatoes;
};

// Builds the first station and hands back what the wiring needs later. The potatoes get orders 10
// and 9, above the cutter at 4 and the press at 5, so a dragged potato stays visible over the
// machine and the two never tie with each other.
Cutting cutting(Scene& s) {
    kit::sprite(s, {.name = "Potato_Crate", .sprite = "potato_crate", .at = kCrateAt, .order = 3});
    std::vector<Ref<GameObject>> potatoes;
    for (int i = 0; i < 2; ++i) {
        GameObject& p = kit::piece(s, {.name = "Potato_" + std::to_string(i + 1),
                                       .sprite = "potato",
                                       .at = {kPotatoX[i], kPotatoY, 0},
                                       .box = {1.5f, 1.2f},
                                       .order = 10 - i});
        p.add_component<Bottle_Drag_Burger>();
        potatoes.emplace_back(&p);
    }
    kit::sprite(s,
                {.name = "Potato_Cutter", .sprite = "potato_cutter", .at = kCutterAt, .order = 4});
    GameObject& press = kit::sprite(
        s, {.name = "Cutter_Press", .sprite = "cutter_press", .at = kPressAt, .order = 5});
    // The drop zone is an object of its own, centred on the hopper: 2.4 by 1.6 around (-3.1, 0)
    // covers x from -4.3 to -1.9 and y from -0.8 to 0.8. Potato_Cutter is attached to it, not to
    // the cutter's sprite.
    GameObject& zone = kit::zone(s, {.name = "Cutter_Coll", .at = kHopperAt, .size = {2.4f, 1.6f}});
    GameObject& hint =
        kit::hint(s, {.name = "Potato_Indi", .at = Vec3{kPotatoX[0], kPotatoY, 0} + kHintUnder});
    // The values fill the struct by position, and the first three are all GameObject references,
    // so a swapped pair would still compile and wire the wrong object. The same holds for the
    // other station structs here.
    return {press, zone, hint, std::move(potatoes)};
}

// The basket under the cutter, filling with raw sticks as the potatoes are cut.
struct RawBasket {
    GameObject& basket;
    GameObject& hint;
    std::vector<Ref<GameObject>> sticks;
};

RawBasket raw_basket(Scene& s) {
    GameObject& basket = kit::piece(s, {.name = "Fry_Basket",
                                        .sprite = "fry_basket",
                                        .at = kBasketAt,
                                        .box = {2.5f, 1.4f},
                                        .order = 7,
                                        .touchable = false});  // the potatoes come first
    basket.add_component<Bottle_Drag_Burger>();
    std::vector<Ref<GameObject>> sticks;
    // Two narrowed bundles side by side, at x = -0.82 and 0.02 from the basket, both hidden at
    // first. There are as many as there are potatoes, and Potato_Cutter receives both lists in the
    // same left-to-right order.
    for (int i = 0; i < 2; ++i)
        sticks.emplace_back(&fries_in(s, basket, "Basket_Sticks_" + std::to_string(i + 1),
                                      "raw_sticks", kSticksIn + Vec3{-0.42f + 0.84f * i, 0, 0},
                                      {0.55f, 0.8f, 1}, 6, false));
    GameObject& hint =
        kit::hint(s, {.name = "Basket_Indi", .at = kBasketAt + Vec3{-0.2f, -0.5f, 0}});
    return {basket, hint, std::move(sticks)};
}

// The fryer, the basket that hangs in it and the timer over it.
struct Frying {
    GameObject& zone;
    GameObject& dipped;
    GameObject& raw;
    GameObject& golden;
    GameObject& bar;
    Image& fill;
    GameObject& hint;
};

// Draw order makes the basket look sunk in the oil: fryer 2, fries 3, basket 4, fryer front 5. The
// dipped basket is a second object, separate from the one under the cutter; Fryer_Coll is given
// the first by name and the second by pointer.
Frying frying(Scene& s, Transform& ui) {
    kit::sprite(s, {.name = "Deep_Fryer", .sprite = "deep_fryer", .at = kFryerAt, .order = 2});
    kit::sprite(s, {.name = "Fryer_Front",
                    .sprite = "fryer_front",
                    .at = kFryerAt + Vec3{0, -0.28f, 0},
                    .order = 5});
    GameObject& zone = kit::zone(s, {.name = "Fryer_Coll", .at = kOilAt, .size = {3.2f, 1.4f}});
    GameObject& dipped = kit::piece(s, {.name = "Basket_In_Oil",
                                        .sprite = "fry_basket",
                                        .at = kDippedAt,
                                        .box = {2.5f, 1.4f},
                                        .order = 4,
                                        .touchable = false});
    dipped.add_component<Bottle_Drag_Burger>();
    GameObject& raw =
        fries_in(s, dipped, "Oil_Raw_Sticks", "raw_sticks", kSticksIn, {1, 1, 1}, 3, true);
    GameObject& golden =
        fries_in(s, dipped, "Oil_Golden_Sticks", "golden_sticks", kSticksIn, {1, 1, 1}, 3, false);
    // Switching off the parent hides the fries with it, though the raw ones are built as shown.
    // Once the basket is activated, the raw sticks are therefore visible and the golden ones still
    // hidden, which is the right state for the start of frying.
    dipped.set_active(false);
    GameObject& hint =
        kit::hint(s, {.name = "Oil_Basket_Indi", .at = kDippedAt + Vec3{1.1f, -0.4f, 0}});

    // Over the fryer: 72 canvas units to a world unit on the 1280x720 layout.
    GameObject& bar = kit::image(s, ui,
                                 {.name = "Fry_Bar",
                                  .sprite = "fry_bar",
                                  .at = {kOilAt.x * 72, 110},
                                  .size = {280, 64},
                                  .shown = false});
    GameObject& fill_obj = kit::image(
        s, bar.transform(), {.name = "Fry_Bar_Fill", .sprite = "fry_bar_fill", .size = {240, 32}});
    auto& fill = part<Image>(fill_obj);
    // Filled sideways from origin 0 by changing the fill amount, so the bar's width of 240 stays
    // fixed. Neither the bar nor its fill takes raycasts, so they can't block a touch meant for
    // something behind them.
    fill.fill_method = FillMethod::horizontal;
    fill.fill_origin = 0;
    fill.raycast_target = false;
    part<Image>(bar).raycast_target = false;
    fill_obj.add_component<FillUp>();
    return {zone, dipped, raw, golden, bar, fill, hint};
}

// The tray with the heap that lands on it, and the salt shaker waiting above the view.
struct Tray {
    GameObject& zone;
    GameObject& heap;
    GameObject& sprinkle;
    GameObject& heap_hint;
    GameObject& shaker;
    GameObject& shaker_hint;
};

Tray tray(Scene& s) {
    kit::sprite(s, {.name = "Fries_Tray", .sprite = "fries_tray", .at = kTrayAt, .order = 2});
    // Raised 0.6 above the tray's centre so that it reaches over the rim: it covers y from -2.8 to
    // -1.0 and x from 3.1 to 6.1.
    GameObject& zone =
        kit::zone(s, {.name = "Tray_Coll", .at = kTrayAt + Vec3{0, 0.6f, 0}, .size = {3.0f, 1.8f}});
    GameObject& heap = kit::piece(s, {.name = "Tray_Fries",
                                      .sprite = "fries_pile",
                                      .at = kHeapAt,
                                      .box = {2.4f, 1.2f},
                                      .order = 3,
                                      .shown = false,
                                      .touchable = false});
    heap.add_component<Bottle_Drag_Burger>();
    GameObject& sprinkle = kit::sprite(s, {.name = "Salt_Sprinkle",
                                           .sprite = "salt_sprinkle",
                                           .parent = &heap.transform(),
                                           .order = 4,
                                           .shown = false});
    // Starts fully transparent on top of being hidden, so showing the object is not enough to make
    // the salt visible; its alpha has to be raised too. As a child of the heap it also moves with
    // it.
    part<SpriteRenderer>(sprinkle).color.a = 0;
    GameObject& heap_hint = kit::hint(s, {.name = "Tray_Fries_Indi", .at = kHeapAt + kHintUnder});

    GameObject& shaker = kit::piece(s, {.name = "Salt_Shaker",
                                        .sprite = "salt_bottle",
                                        .at = kSaltAt + kOffTop,
                                        .box = {1.3f, 2.0f},
                                        .scale = {1.1f, 1.1f, 1},
                                        .order = 8,
                                        .shown = false,
                                        .touchable = false});
    GameObject& shaker_hint =
        kit::hint(s, {.name = "Salt_Indi", .at = kSaltAt + Vec3{0.2f, -0.85f, 0}});
    return {zone, heap, sprinkle, heap_hint, shaker, shaker_hint};
}

// The box: the kept dish. It and every fry in it carry the tag the round's finish looks for.
struct Box {
    GameObject& box;
    std::vector<Ref<GameObject>> fries;
};

// Gives a piece the tag and both a 3D and a 2D box of the same face, the 3D one being 1 deep. The
// two belong to separate physics worlds, so a query in one does not find the collider of the
// other.
void dish_part(GameObject& o, Vec2 size) {
    o.set_tag("Fries");
    o.add_component<BoxCollider>().size = {size.x, size.y, 1};
    o.add_component<BoxCollider2D>().set_size(size);
}

Box fries_box(Scene& s) {
    GameObject& box = kit::sprite(s, {.name = "Fries_Box",
                                      .sprite = "fries_box",
                                      .at = kBoxAt + kOffRight,
                                      .scale = {0.9f, 0.9f, 1},
                                      .order = 6,
                                      .shown = false});
    dish_part(box, {2.0f, 2.4f});
    // Fetches the collider that dish_part has just added, so this line must stay after that call.
    // The fries' own colliders are left as dish_part makes them.
    part<BoxCollider2D>(box).set_is_trigger(true);  // the heap is dropped on it
    std::vector<Ref<GameObject>> fries;
    int n = 0;
    for (const FryPlace& f : kBoxFries) {
        // Children of the box, so they travel with it when it is kept for the next scene. Order 5
        // puts them behind the box front at 6, and they stay hidden until the heap is boxed.
        GameObject& fry = kit::sprite(s, {.name = "Box_Fry_" + std::to_string(++n),
                                          .sprite = "fry_stick",
                                          .parent = &box.transform(),
                                          .at = {f.x, f.y, 0},
                                          .order = 5,
                                          .shown = false});
        fry.transform().set_local_euler_angles({0, 0, f.tilt});
        dish_part(fry, {0.3f, 1.3f});
        fries.emplace_back(&fry);
    }
    return {box, std::move(fries)};
}

// Builds all stations first and wires them afterwards, because each step points at objects of the
// next one. The hints form a chain: the Next_Indi of one step is the Current_Indi of the following
// one, from potato to basket, oil basket, shaker and heap. A step added in between has to be
// linked on both sides.
void build_fries_making(Scene& s) {
    kit::camera(s);
    kit::background(s, {.sprite = "kitchen_background"});
    kit::add_sound_manager(s);
    kit::add_sound_effect(s);
    GameObject& ui = kit::canvas(s);

    GameObject& mgr_obj = s.create("Fries_Making_Main");
    auto& mgr = mgr_obj.add_component<Fries_Making_Main>();
    auto voice = [&](const char* clip, bool loop = false) {
        return &kit::sound(s, {.clip = clip, .on = &mgr_obj, .loop = loop});
    };
    mgr.Vo_Start = voice("Vo_Put_Potato_In_Cutter");
    mgr.Vo_Praise = voice("Vo_Yummy_Fries");
    // These four are kept as locals because they belong to the steps, not to the manager's fields:
    // each is handed over as the Vo_Next of the step before the one it announces.
    AudioSource* vo_basket = voice("Vo_Put_Basket_In_Oil");
    AudioSource* vo_tray = voice("Vo_Shake_Fries_On_Tray");
    AudioSource* vo_salt = voice("Vo_Hold_Salt_Shaker");
    AudioSource* vo_box = voice("Vo_Put_Fries_In_Box");

    Cutting cut = cutting(s);
    RawBasket raw = raw_basket(s);
    Frying fry = frying(s, ui.transform());
    Tray tr = tray(s);
    Box box = fries_box(s);
    mgr.Start_Indi = &cut.hint;

    auto& cutter = cut.zone.add_component<Potato_Cutter>();
    cutter._Game_Object = cut.zone.name();
    cutter.Potatoes = cut.potatoes;
    cutter.Sticks = raw.sticks;
    cutter.Press = &cut.press;
    cutter.Current_Indi = &cut.hint;
    cutter.Basket = &raw.basket;
    cutter.Basket_Indi = &raw.hint;
    cutter.Chop_s = &kit::sound(s, {.clip = "PotatoChop", .on = &cut.press});
    cutter.Vo_Next = vo_basket;

    auto& fryer = fry.zone.add_component<Fryer_Coll>();
    fryer._Game_Object = fry.zone.name();
    // The expected piece is given by name, read from the object itself, so renaming the basket in
    // raw_basket() can't leave this string behind. The tray and box steps below do the same.
    fryer._Col_Game_Object = raw.basket.name();
    fryer.Basket_In_Oil = &fry.dipped;
    fryer.Raw_Sticks = &fry.raw;
    fryer.Golden_Sticks = &fry.golden;
    fryer.Fry_Bar = &fry.bar;
    fryer.Fry_Bar_Fill = &fry.fill;
    fryer.Bubbles_P = &oil_bubbles(s);
    fryer.Current_Indi = &raw.hint;
    fryer.Next_Indi = &fry.hint;
    fryer.Dip_s = &kit::sound(s, {.clip = "BasketDip", .on = &fry.zone});
    fryer.Fry_s = &kit::sound(s, {.clip = "FrySizzle", .on = &fry.zone, .loop = true});
    fryer.Vo_Next = vo_tray;

    auto& draining = tr.zone.add_component<Fries_Tray_Coll>();
    draining._Game_Object = tr.zone.name();
    draining._Col_Game_Object = fry.dipped.name();
    // The golden sticks are a child of the dipped basket, so the tray step gets them separately
    // from the basket's name and can treat the fries apart from the wires that carried them.
    draining.Basket_Fries = &fry.golden;
    draining.Basket_Rest = kDippedAt;
    draining.Tray_Fries = &tr.heap;
    draining.Salt_Shaker = &tr.shaker;
    draining.Salt_At = kSaltAt;
    draining.Current_Indi = &fry.hint;
    draining.Next_Indi = &tr.shaker_hint;
    draining.Shake_s = &kit::sound(s, {.clip = "BasketShake", .on = &tr.zone});
    draining.Vo_Next = vo_salt;

    auto& salt = tr.shaker.add_component<Salt_Shaker_Hold>();
    salt.Salt_P = &salt_grains(s);
    salt.Salt_Sprinkle = &tr.sprinkle;
    salt.Current_Indi = &tr.shaker_hint;
    salt.Next_Indi = &tr.heap_hint;
    salt.Tray_Fries = &tr.heap;
    salt.Fries_Box = &box.box;
    salt.Box_At = kBoxAt;
    salt.Shake_s = &kit::sound(s, {.clip = "SaltShake", .on = &tr.shaker, .loop = true});
    salt.Vo_Next = vo_box;

    // Unlike the earlier steps, this one sits on the box itself instead of on a separate zone, so
    // the drop target, the fries it reveals and the dish that is carried on are one object tree.
    auto& boxing = box.box.add_component<Fries_Box_Coll>();
    boxing._Game_Object = box.box.name();
    boxing._Col_Game_Object = tr.heap.name();
    boxing.Box_Fries = box.fries;
    boxing.Current_Indi = &tr.heap_hint;
    boxing.Drop_s = &kit::sound(s, {.clip = "FryDrop", .on = &box.box});

    // The way home, and the dish's finish button waiting beside the right edge.
    GameObject& home = kit::home_button(s, ui.transform(), {.at = {100, -170}, .size = {120, 120}});
    mgr.Home_Btn = &home;
    // Anchor and pivot are both on the right edge, so x = 260 puts the button's right side 260
    // units past the screen and its left side 260 - 170 = 90 past it: wholly out of view until it
    // is moved in.
    GameObject& next = kit::button(s, ui.transform(),
                                   {.name = "Next_Btn",
                                    .sprite = "button_next",
                                    .anchor = {1, 0.5f},
                                    .at = {260, 80},
                                    .size = {170, 170},
                                    .pivot = {1, 0.5f},
                                    .call = "Next_Btn_Dont_Destroy_Fries"});
    // Handing over the box root is enough to keep the whole dish, since the fries are its
    // children; the box has no parent of its own that would tie it to this scene.
    next.add_component<Next_Btn_DontDestroy_Burger>().Dont_Destroy_Obj = &box.box;
    next.add_component<Next_Btn_Effect>();
    mgr.Next_Btn = &part<RectTransform>(next);
    add_coin_bar(s);
}

}  // namespace

SNACK_SCENE("1_Fries_Making", build_fries_making);
