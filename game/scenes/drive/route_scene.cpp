// The three delivery routes: forest, snow and city. Each is one row of route_table.cpp laid
// out by the same builder: the hills as a ground line with its drawn top edge, the backdrop
// layers that scroll with the vehicle, coins along the driving line, the route's hazards, the
// finish with its fireworks, the drive's controls, the win menu and the bubbles of the finish.

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/drive/Drive_Back_Key.h"
#include "game/drive/GameManager.h"
#include "game/drive/MultiPlayer_Controller.h"
#include "game/drive/SmoothFollow2D.h"
#include "game/drive/home/DriveHome.h"
#include "game/drive/route_hazards.h"
#include "game/drive/vehicle_catalog.h"
#include "game/effects/ScrollTexture.h"
#include "game/play/BubbleEffect.h"
#include "game/play/BubbleLoad.h"
#include "game/scenes/drive/drive_hud.h"
#include "game/scenes/drive/route_table.h"
#include "game/scenes/drive/route_world.h"
#include "game/scenes/drive/vehicle_template.h"
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/loading_panel.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/menus/LoadScene1.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/sound/GamePlayBgSound_Controll.h"

namespace {

using namespace engine;
using namespace game;
using namespace game::drive;
using kit::part;

// ground() scales the strip to this depth and also starts the earth column half of it below the
// line, so the two drawings stay joined when it changes.
constexpr float kTopDepth = 0.75f;  // the drawn top edge of the ground
constexpr float kFillDepth = 18;    // the earth under it, deeper than the view ever looks
// Height of a coin's centre over the ground at its own x, so the row of coins rises and falls with
// the hills.
constexpr float kCoinAbove = 1.3f;
// The backdrops' hills stand on the horizon just under the vehicle, not behind the ground.
constexpr float kBackdropRaise = 2.2f;  // the driving line: where the vehicle's body passes
// The flag stands beyond the nominal route length by the distance GameManager lets the vehicle
// roll on. The fireworks are placed from this value too, so they move with the flag.
constexpr float kFinishX = kRouteLength + GameManager::kFinishRollOn;

// Joins a kind of picture to the route's key. Each route therefore needs its own ground_top,
// ground_fill, backdrop_far, backdrop_near and boulder sprites under that key.
std::string pic(const char* what, const RouteDef& r) {
    return std::string(what) + "_" + r.key;
}

float ground_at(const RouteDef& r, float x) {
    return r.height(x);
}

// ---------------------------------------------------------------- ground and backdrop

void ground(Scene& s, const RouteDef& r) {
    // One line of points feeds both the collider and the drawing, so the wheels run on what is
    // seen. The points must go from left to right without repeats: the steps below divide by the
    // length of a piece and use its x extent as a width.
    std::vector<Vec2> line = ground_line(r);
    GameObject& g = s.create("Ground");
    g.add_component<EdgeCollider2D>().set_points(line);
    g.get_component<EdgeCollider2D>()->set_material({.friction = 1, .bounciness = 0});
    std::string top = pic("ground_top", r), fill = pic("ground_fill", r);
    // Works on pairs of neighbouring points, so a line of n points gives n - 1 strips and as many
    // columns.
    for (std::size_t i = 1; i < line.size(); ++i) {
        Vec2 a = line[i - 1], b = line[i];
        Vec2 d = b - a;
        float len = d.length();
        // The factor is 180 / pi, from radians to degrees. A piece that rises as much as it runs
        // gives 45.
        float turn = std::atan2(d.y, d.x) * 57.29578f;
        // The top edge follows the slope; a strip overlaps the next a little so no seam shows.
        Vec2 mid = (a + b) * 0.5f;
        // The direction of the piece turned a quarter clockwise, at length 1. A flat piece with d
        // = (2, 0) gives (0, -1), straight down; on a slope it points squarely into the hill, so
        // the strip keeps its depth there.
        Vec2 down{d.y / len, -d.x / len};
        // The centre goes 0.375 - 0.05 = 0.325 below the line, which leaves the strip's upper edge
        // 0.05 above the collider, so wheels look slightly sunk in and not floating.
        Vec2 top_at = mid + down * (kTopDepth * 0.5f - 0.05f);
        GameObject& strip = kit::sprite(s, {.name = "Ground_Top",
                                            .sprite = top,
                                            .parent = &g.transform(),
                                            .at = {top_at.x, top_at.y, 0},
                                            .order = 6});
        // The scale is found from the size the sprite really has, so art of another resolution
        // still fits. A piece 2 long drawn with a sprite 4 wide gets (2 + 0.12) / 4 = 0.53.
        Vec2 drawn = part<SpriteRenderer>(strip).size();
        strip.transform().set_local_scale({(len + 0.12f) / drawn.x, kTopDepth / drawn.y, 1});
        strip.transform().set_local_euler_angles({0, 0, turn});
        // Under it, an upright column of earth down to well below the view.
        float column_top = std::min(a.y, b.y) - kTopDepth * 0.5f;
        // The column stays upright, so its flat top is set from the lower end of the piece, tucked
        // 0.375 under it. Order 5 keeps it behind the strips at 6.
        GameObject& column = kit::sprite(s, {.name = "Ground_Fill",
                                             .sprite = fill,
                                             .parent = &g.transform(),
                                             .at = {mid.x, column_top - kFillDepth * 0.5f, 0},
                                             .order = 5});
        Vec2 fill_drawn = part<SpriteRenderer>(column).size();
        // The width is the horizontal run and not the length along the slope, because the column
        // is not turned. The extra 0.04 makes neighbours overlap.
        column.transform().set_local_scale(
            {(d.x + 0.04f) / fill_drawn.x, kFillDepth / fill_drawn.y, 1});
    }
}

// Two layers hung on the camera, each scrolling with the vehicle's speed, the far one slowly.
void backdrop(Scene& s, Camera& cam, const RouteDef& r) {
    struct Layer {
        const char* what;
        float scroll;  // higher scrolls slower
        int order;
    };
    // The lower order draws first, so the far layer lies behind the near one, and both lie far
    // behind the ground at 5 and 6.
    const Layer layers[] = {{"backdrop_far", 420, -100}, {"backdrop_near", 110, -90}};
    for (const Layer& l : layers) {
        GameObject& o = kit::sprite(s, {.name = pic(l.what, r),
                                        .sprite = pic(l.what, r),
                                        .parent = &cam.transform(),
                                        .at = {0, kBackdropRaise, 20},
                                        .order = l.order});
        // Read before any scaling, as the fit below is worked out from it.
        Vec2 drawn = part<SpriteRenderer>(o).size();
        // Makes the picture exactly as tall as the view: a sprite 10 units high in a view 12 high
        // gets 1.2. A sprite without height keeps scale 1, which avoids a division by zero.
        float k = drawn.y > 0 ? 2 * kViewHalfHeight / drawn.y : 1;
        // Wide enough for any window shape up to 21:9.
        o.transform().set_local_scale({k * 1.35f, k, 1});
        o.add_component<ScrollTexture>().scrollSpeed = l.scroll;
    }
}

// A fence at each end of the road: reversing past the start or rolling on past the finish
// meets it instead of falling off the world.
void fences(Scene& s, const RouteDef& r) {
    // Three units inside either end of the ground line, so there is still road under the fence and
    // the vehicle stops before the edge.
    for (float x : {kRouteStart + 3, kRouteEnd - 3}) {
        GameObject& f = kit::sprite(s, {.name = "Fence",
                                        .sprite = "fence",
                                        .at = {x, ground_at(r, x) + 2.4f, 0},
                                        .scale = {1.6f, 1.6f, 1},
                                        .order = 9});
        // A collider without a Rigidbody2D, so the fence stays put when the vehicle runs into it.
        f.add_component<BoxCollider2D>().set_size({1.2f, 3});
    }
}

// ---------------------------------------------------------------- coins and hazards

AudioSource& shared_sound(Scene& s, const char* name, const char* clip) {
    // The source is not placed on the coin or crate that plays it, so the sound does not depend on
    // that object staying alive and active.
    return kit::sound(s, {.name = name, .clip = clip});
}

// Expects `coin_every` above zero: the loop steps by it and divides by it. The counter and the
// sound are single objects shared by all the coins.
void coins_along(Scene& s, const RouteDef& r, Text& counter, AudioSource& ding) {
    int n = 0;
    // With a spacing of 2, x = 20 is step 10 and 10 % 4 = 2, so it gets a coin; x = 22 is step 11
    // with remainder 3 and stays empty; 24, 26 and 28 form the next bunch. `n` counts placed
    // coins, so the names have no gaps.
    for (float x = 20; x < kRouteLength - 8; x += r.coin_every) {
        // Three coins bunched in an arc, then a gap, so the line reads as a path to follow.
        if (static_cast<int>(x / r.coin_every) % 4 == 3) continue;
        GameObject& c = kit::sprite(s, {.name = "Coin_" + std::to_string(++n),
                                        .sprite = "coin",
                                        .at = {x, ground_at(r, x) + kCoinAbove, 0},
                                        .scale = {0.8f, 0.8f, 1},
                                        .order = 12});
        // As a trigger the coin reports the touch without pushing back, so the vehicle drives
        // through it undisturbed.
        auto& zone = c.add_component<CircleCollider2D>();
        zone.set_radius(0.45f);
        zone.set_is_trigger(true);
        auto& coin = c.add_component<CoinAdd_Controller>();
        coin.coinPlayAudio = &ding;
        coin.coinText = &counter;
    }
}

// Returns a recipe, not an object: the function inside runs when a hazard spawns the effect. It
// holds `name` and `clip` as bare pointers until then, so callers must pass text that lives on,
// such as the literals used below.
Prefab burst(const char* name, Color colour, int count, const char* clip) {
    return {name, [name, colour, count, clip](Scene& s) -> GameObject& {
                GameObject& o = s.create(name);
                auto& ps = o.add_component<ParticleSystem>();
                ps.main.looping = false;
                ps.main.duration = 0.8f;
                ps.main.start_lifetime = 0.8f;
                ps.main.start_speed = 5;
                ps.main.start_speed_variation = 0.7f;
                ps.main.start_size = 0.35f;
                ps.main.start_color = colour;
                ps.main.gravity_modifier = 0.3f;
                // No steady stream; all the particles come out together at time 0.
                ps.emission.rate_over_time = 0;
                ps.emission.bursts = {{0, count}};
                // A null clip makes a silent burst. The crate uses that, as it has a blast sound
                // of its own.
                if (clip) kit::sound(s, {.clip = clip, .on = &o});
                // The effect cleans up after itself. Two seconds leaves room for particles that
                // live 0.8, but a clip longer than that would be cut short, since its source sits
                // on the same object.
                engine::destroy(&o, 2);
                return o;
            }};
}

// Makes just the sprite; the caller adds the collider and, where the thing should move, the
// Rigidbody2D. The default order of 14 draws it above coins at 12 and parked cars at 13.
GameObject& physical(Scene& s, const std::string& name, const std::string& sprite, Vec3 at,
                     int order = 14) {
    return kit::sprite(s, {.name = name, .sprite = sprite, .at = at, .order = order});
}

void crate(Scene& s, const RouteDef& r, float x, int n) {
    // The box is 1 high, so a centre at 0.55 starts it 0.05 clear of level ground and lets it
    // settle, instead of starting inside the road.
    GameObject& o =
        physical(s, "Crate_" + std::to_string(n), "crate", {x, ground_at(r, x) + 0.55f, 0});
    o.add_component<BoxCollider2D>().set_size({1, 1});
    o.add_component<Rigidbody2D>().set_mass(0.6f);
    auto& c = o.add_component<BoxCollissio>();
    c.ScratchSprite = "crate_scratched";
    c.explossionParticles = burst("Crate_Burst", {0.8f, 0.55f, 0.3f, 1}, 24, nullptr);
    // The crack plays from the crate itself, while the blast below has a separate source that can
    // outlast the crate.
    c.Crack = &kit::sound(s, {.clip = "CrateCrack", .on = &o});
    c.BoxBlast = &shared_sound(s, "Crate_Blast", "CrateBurst");
}

void parked_car(Scene& s, const RouteDef& r, float x, int n) {
    std::string name = "Parked_Car_" + std::to_string(n);
    float y = ground_at(r, x);
    // The parent holds the trigger and the script; the two looks and the smoke are children, so
    // they take over its position and tilt.
    GameObject& o = s.create(name);
    o.transform().set_position({x, y + 0.8f, 0});
    // A trigger, so the vehicle is not stopped by the parked car but passes through and sets off
    // the smash.
    auto& zone = o.add_component<BoxCollider2D>();
    zone.set_size({2.6f, 1.4f});
    zone.set_is_trigger(true);
    // The slope is taken from the heights one unit to either side, hence the run of 2. A rise of 1
    // across it gives about 26.6 degrees.
    float turn = std::atan2(ground_at(r, x + 1) - ground_at(r, x - 1), 2.0f) * 57.29578f;
    o.transform().set_euler_angles({0, 0, turn});
    auto& smash = o.add_component<CarSmash_Controller>();
    // The order in this list is the whole car first and the smashed one second. The second starts
    // hidden, so the two are not seen on top of each other.
    smash.Car.push_back(&kit::sprite(
        s,
        {.name = name + "_Whole", .sprite = "parked_car", .parent = &o.transform(), .order = 13}));
    smash.Car.push_back(&kit::sprite(s, {.name = name + "_Smashed",
                                         .sprite = "parked_car_smashed",
                                         .parent = &o.transform(),
                                         .order = 13,
                                         .shown = false}));
    GameObject& smoke = s.create(name + "_Smoke", &o.transform());
    auto& ps = smoke.add_component<ParticleSystem>();
    // The smoke must not start with the scene; it waits for CarSmash_Controller, which receives it
    // below. At 30 a second for 0.6 seconds, one play gives about 18 puffs.
    ps.main.play_on_awake = false;
    ps.main.looping = false;
    ps.main.duration = 0.6f;
    ps.main.start_lifetime = 1.2f;
    ps.main.start_speed = 1.5f;
    ps.main.start_size = 0.6f;
    ps.main.start_colors = {{0.8f, 0.8f, 0.85f, 0.7f}, {0.95f, 0.8f, 0.3f, 0.8f}};
    ps.emission.rate_over_time = 30;
    ps.spread_degrees = 120;
    smash.Smoke = &ps;
    smash.CrackSound = &kit::sound(s, {.clip = "CarSmash", .on = &o});
}

void boulder(Scene& s, const RouteDef& r, float x, int n) {
    std::string name = "Boulder_" + std::to_string(n);
    // The boulder waits out of sight up ahead; the vehicle passing the trigger lets it roll.
    float bx = x + 16;
    // Stands 16 units beyond the trigger, at the height of the ground there and not at the
    // trigger. A radius of 0.7 with the centre at 0.75 leaves it just clear of the road.
    GameObject& rock = physical(s, name, pic("boulder", r), {bx, ground_at(r, bx) + 0.75f, 0});
    rock.add_component<CircleCollider2D>().set_radius(0.7f);
    auto& rb = rock.add_component<Rigidbody2D>();
    rb.set_mass(2);
    // Negative x sends it back towards the oncoming vehicle. The spin fits that speed: 400 degrees
    // a second is about 7 radians, which at radius 0.7 moves the rim at about 4.9, so the boulder
    // rolls and hardly slides.
    rb.set_velocity({-5, 0});
    rb.set_angular_velocity(400);
    auto& roll = rock.add_component<Rolling_Controller>();
    roll.RolingBlast = burst("Boulder_Blast", r.dust, 30, "BoulderBurst");
    GameObject& dust = s.create(name + "_Dust", &rock.transform());
    auto& ps = dust.add_component<ParticleSystem>();
    ps.main.start_lifetime = 0.5f;
    ps.main.start_speed = 1;
    ps.main.start_size = 0.3f;
    ps.main.start_color = r.dust;
    // Nothing comes out by itself; the particle system is there for Rolling_Controller to use
    // through `rollingHit`.
    ps.emission.rate_over_time = 0;
    roll.rollingHit = &ps;
    // Done last, once the body, the script and the dust are in place. The dust is a child, so it
    // goes quiet together with the boulder.
    rock.set_active(false);

    // The gate is separate from the boulder, because a child of the inactive boulder would be
    // inactive too and could never notice the vehicle.
    GameObject& gate = kit::zone(
        s, {.name = name + "_Trigger", .at = {x, ground_at(r, x) + 1.5f, 0}, .size = {1, 4}});
    gate.add_component<Rolling_Active>().rolling = &rock;
}

void block(Scene& s, const RouteDef& r, float x, int n) {
    std::string name = "Block_" + std::to_string(n);
    // A centre at 0.8 is half of the block's height of 1.6, so it stands on the road where the
    // ground is level.
    GameObject& o = physical(s, name, "wood_block", {x, ground_at(r, x) + 0.8f, 0});
    o.add_component<BoxCollider2D>().set_size({0.8f, 1.6f});
    o.add_component<Rigidbody2D>().set_mass(0.8f);
    // Not a child of the block, so the chips fly from the place where it stood even when the block
    // is knocked away.
    GameObject& chips = s.create(name + "_Chips");
    chips.transform().set_position({x, ground_at(r, x) + 1, 0});
    auto& ps = chips.add_component<ParticleSystem>();
    ps.main.looping = false;
    ps.main.duration = 0.5f;
    ps.main.start_lifetime = 0.9f;
    ps.main.start_speed = 4;
    ps.main.start_size = 0.25f;
    ps.main.start_color = {0.75f, 0.5f, 0.25f, 1};
    ps.main.gravity_modifier = 0.4f;
    ps.emission.rate_over_time = 0;
    ps.emission.bursts = {{0, 18}};
    // The knock is tied to activation, so switching this one object on starts both the chips and
    // the sound.
    kit::sound(s, {.clip = "WoodKnock", .on = &chips, .on_activation = true});
    chips.set_active(false);
    o.add_component<Block_Controller>().rolling = &chips;
}

void soap_bubble(Scene& s, const RouteDef& r, float x, int n) {
    // It has no Rigidbody2D, so it hangs in the air. With a radius of 0.6 around a height of 2.4,
    // its lowest point is 1.8 above the road.
    GameObject& o = physical(s, "Road_Bubble_" + std::to_string(n), "soap_bubble",
                             {x, ground_at(r, x) + 2.4f, 0}, 15);
    auto& zone = o.add_component<CircleCollider2D>();
    zone.set_radius(0.6f);
    zone.set_is_trigger(true);
    o.add_component<Bubble_Blast>().hit = burst("Bubble_Splash", {0.75f, 0.9f, 1, 0.9f}, 16, "Pop");
}

// Builds one of the sizes: i = 0, 1 and 2 give scales of 0.7, 0.9 and 1.1, and a `Zvalue` of 0, 20
// and 40. The name is copied into the function, so it is still valid when a stone is dropped much
// later.
Prefab stone(int i) {
    std::string name = "Stone_" + std::to_string(i);
    return {name, [name, i](Scene& s) -> GameObject& {
                GameObject& o = kit::sprite(s, {.name = name, .sprite = "stone", .order = 14});
                float k = 0.7f + 0.2f * static_cast<float>(i);
                o.transform().set_local_scale({k, k, 1});
                o.add_component<CircleCollider2D>().set_radius(0.4f);
                o.add_component<Rigidbody2D>().set_mass(0.4f);
                o.add_component<Stone_Handler>().Zvalue = 20.0f * static_cast<float>(i);
                kit::sound(s, {.clip = "StoneThud", .on = &o});
                return o;
            }};
}

// One stone dropper per route, its drop point ahead of the vehicle on the camera.
void stone_dropper(Scene& s, Camera& cam) {
    // Hung on the camera, so it keeps 7 units ahead of the view's centre and 1 above its top edge,
    // and stones come into sight already falling.
    GameObject& point = s.create("Stone_Point", &cam.transform());
    point.transform().set_local_position({7, kViewHalfHeight + 1, 0});
    GameObject& o = s.create("Stone_Controller");
    auto& c = o.add_component<Stone_Controller>();
    c.Point = &point;
    for (int i = 0; i < 3; ++i)
        c.Stones.push_back(stone(i));
}

// Sets up just the trigger and a warning sign 3 units before it. The stones come from the single
// dropper that hazards() adds, so a trigger built by other code would need one as well.
void falling_stones(Scene& s, const RouteDef& r, float x, int n) {
    GameObject& gate = kit::zone(s, {.name = "Stone_Trigger_" + std::to_string(n),
                                     .at = {x, ground_at(r, x) + 1.5f, 0},
                                     .size = {1, 4}});
    gate.add_component<Stone_enter>();
    kit::sprite(s, {.name = "Stone_Sign_" + std::to_string(n),
                    .sprite = "sign_rocks",
                    .at = {x - 3, ground_at(r, x - 3) + 1.1f, 0},
                    .order = 8});
}

void hazards(Scene& s, const RouteDef& r, Camera& cam) {
    bool stones = false;
    // Counts all the hazards together and not each kind apart. A crate, a parked car and another
    // crate become Crate_1, Parked_Car_2 and Crate_3.
    int n = 0;
    for (const HazardSpot& h : r.hazards) {
        ++n;
        // A new kind of hazard needs a case here; without one its spot is counted but nothing is
        // built.
        switch (h.kind) {
            case Hazard::crate:
                crate(s, r, h.x, n);
                break;
            case Hazard::parked_car:
                parked_car(s, r, h.x, n);
                break;
            case Hazard::boulder:
                boulder(s, r, h.x, n);
                break;
            case Hazard::falling_stones:
                falling_stones(s, r, h.x, n);
                stones = true;
                break;
            case Hazard::block:
                block(s, r, h.x, n);
                break;
            case Hazard::soap_bubble:
                soap_bubble(s, r, h.x, n);
                break;
        }
    }
    // After the loop, so a route with several stone triggers still gets one dropper, and a route
    // without any gets none.
    if (stones) stone_dropper(s, cam);
}

// ---------------------------------------------------------------- the finish

std::vector<Ref<GameObject>> fireworks(Scene& s, const RouteDef& r) {
    // x is the place along the road and y the height over the ground at that x, so the fireworks
    // keep their height whatever the hill does.
    const Vec2 spots[] = {{kFinishX + 6, 6}, {kFinishX + 11, 7.5f}, {kFinishX + 3, 8}};
    const std::vector<Color> colours = {{1, 0.35f, 0.4f, 1},
                                        {1, 0.85f, 0.2f, 1},
                                        {0.4f, 0.8f, 1, 1},
                                        {0.6f, 1, 0.45f, 1},
                                        {0.9f, 0.5f, 1, 1}};
    std::vector<Ref<GameObject>> all;
    int n = 0;
    for (Vec2 p : spots) {
        GameObject& o = s.create("FireWorks_" + std::to_string(++n));
        o.transform().set_position({p.x, ground_at(r, p.x) + p.y, 0});
        auto& ps = o.add_component<ParticleSystem>();
        ps.main.duration = 1.1f;
        ps.main.start_lifetime = 1.2f;
        ps.main.start_speed = 6;
        ps.main.start_speed_variation = 0.5f;
        ps.main.start_size = 0.3f;
        ps.main.start_colors = colours;
        ps.main.gravity_modifier = 0.15f;
        ps.emission.rate_over_time = 0;
        // Two volleys, 60 sparks at once and 40 more at 0.55 seconds, halfway through the duration
        // of 1.1.
        ps.emission.bursts = {{0, 60}, {0.55f, 40}};
        kit::sound(s, {.clip = "FireworkBang", .on = &o, .on_activation = true});
        // Left inactive with the bang tied to activation, so light and sound start together once
        // GameManager switches the firework on.
        o.set_active(false);
        all.emplace_back(&o);
    }
    return all;
}

// The parts of the finish that build_route() still has to connect. They are references into the
// scene, so this is meant to be used while building and not kept.
struct Finish {
    GameObject& win_menu;
    GameObject& next;
    GameObject& home;
    GameObject& level_complete;
    Image& picture;
};

Finish win_menu(Scene& s, Transform& canvas, bool home_run) {
    GameObject& menu =
        kit::element(s, canvas, {.name = "Win_Menu", .anchor = {0.5f, 0.5f}, .size = {1280, 720}});
    // Has no target yet: what Next does depends on the kind of run, and BubbleLoad does not exist
    // at this point, so build_route() binds it at the end.
    GameObject& next = kit::button(s, menu.transform(),
                                   {.name = "Win_Next",
                                    .sprite = "button_next",
                                    .anchor = {1, 0},
                                    .at = {-150, 150},
                                    .size = {190, 190}});
    // A run from the drive's home goes back there, by either button.
    kit::HomeDef where{.at = {110, -190}, .size = {130, 130}};
    GameObject& home = home_run
                           ? kit::back_button(s, menu.transform(), "Home_Btn", "Main_Page", where)
                           : kit::home_button(s, menu.transform(), where);
    // The menu and the banner are two separate branches of the canvas, each hidden by itself, so
    // the banner can appear before the menu.
    menu.set_active(false);

    // A banner across the top a moment after the line, and a star burst behind it.
    GameObject& done = kit::element(
        s, canvas,
        {.name = "Level_complete", .anchor = {0.5f, 1}, .at = {0, -120}, .size = {700, 180}});
    // Made before the ribbon, so it draws behind it. Its image is returned because GameManager
    // works on it as `levelComplete_image`.
    GameObject& glow =
        kit::image(s, done.transform(),
                   {.name = "Level_Complete_Image", .sprite = "win_glow", .size = {360, 360}});
    auto& glow_image = part<Image>(glow);
    glow_image.raycast_target = false;
    GameObject& ribbon =
        kit::image(s, done.transform(),
                   {.name = "Delivered_Ribbon", .sprite = "title_ribbon", .size = {640, 130}});
    part<Image>(ribbon).raycast_target = false;
    kit::label(s, ribbon.transform(),
               {.name = "Delivered_Text",
                .text = "Delivered!",
                .at = {0, 8},
                .size = {560, 80},
                .font_size = 60,
                .voice = "Vo_Delivered"});
    for (float x : {-190.0f, 0.0f, 190.0f}) {
        GameObject& star =
            kit::image(s, done.transform(),
                       {.name = "Win_Star", .sprite = "star", .at = {x, -100}, .size = {90, 90}});
        // Ribbon, glow and stars ignore the pointer, so the banner cannot take presses from
        // buttons it covers.
        part<Image>(star).raycast_target = false;
    }
    done.set_active(false);
    return {menu, next, home, done, glow_image};
}

// Bubbles for the finish: the spawner hangs on the camera, so the bubbles rise across the
// view wherever the vehicle stopped.
Prefab bubble_template(bool coin) {
    // The coin bubble's name comes from BubbleEffect itself, so the template and the script cannot
    // drift apart.
    const char* name = coin ? BubbleEffect::kCoinBubble : "Bubble";
    return {name, [coin, name](Scene& s) -> GameObject& {
                // The `box` gives the bubble its BoxCollider2D. The line further down that turns
                // it into a trigger relies on it, as does the touch handling.
                GameObject& b = kit::sprite(s, {.name = name,
                                                .sprite = "soap_bubble",
                                                .at = {0, -kViewHalfHeight - 1.5f, 0},
                                                .box = {1.6f, 1.6f},
                                                .order = 60});
                if (coin)
                    kit::sprite(s, {.name = "Bubble_Coin",
                                    .sprite = "coin",
                                    .parent = &b.transform(),
                                    .scale = {0.9f, 0.9f, 1},
                                    .order = 61});
                // A zone for the finger only: the vehicle must not bump into rising bubbles.
                part<BoxCollider2D>(b).set_is_trigger(true);
                b.add_component<BubbleBtn>();
                // Bound by method name, so these two texts must match the methods of BubbleBtn.
                // The pop acts on release, not on press.
                kit::touch(b, {.release = coin ? "OnClickCoinBubble" : "OnClickSimpleBubble"});
                kit::sound(s, {.clip = "Pop", .on = &b});
                return b;
            }};
}

GameObject& bubbles(Scene& s, Camera& cam) {
    GameObject& spawner = s.create("Bubble_Spawner", &cam.transform());
    spawner.transform().set_local_position({0, 0, 10});
    auto& fx = spawner.add_component<BubbleEffect>();
    // Point 0 is only a target; the rest spread across the view's top.
    const float across[] = {0, -8, -4.5f, -1, 2.5f, 6, 9};
    // The points hang on the spawner, and so on the camera, 1.5 above the top of the view. Their
    // order matters, because the first has a role of its own.
    for (float x : across) {
        GameObject& p = s.create("Bubble_Point", &spawner.transform());
        p.transform().set_local_position({x, kViewHalfHeight + 1.5f, 0});
        fx._SpawnPoint.emplace_back(&p);
    }
    // Entry 0 is the plain bubble; entries 1 and 2 are both coin bubbles.
    fx._Bubble_Pref = {bubble_template(false), bubble_template(true), bubble_template(true)};
    fx._KissSprt = "bubble_kiss";
    // Off until the bubble play begins; BubbleLoad receives this object in build_route().
    spawner.set_active(false);
    return spawner;
}

// ---------------------------------------------------------------- the road's world

}  // namespace

namespace game::drive {

// Builds the bare road for both the delivery runs and the drive's home, so coins, hazards and
// controls do not belong here: they would turn up behind the home menu too. The camera comes first
// because the backdrop layers are hung on it.
Camera& route_world(Scene& s, const RouteDef& r) {
    Camera& cam = kit::camera(s, {.size = kViewHalfHeight, .background = r.sky});
    cam.game_object().add_component<SmoothFollow2D>();
    backdrop(s, cam, r);
    ground(s, r);
    fences(s, r);
    kit::sprite(s, {.name = "Start_Sign",
                    .sprite = "sign_start",
                    .at = {4, ground_at(r, 4) + 1.4f, 0},
                    .order = 8});
    kit::sprite(s, {.name = "Finish_Line",
                    .sprite = "finish_flag",
                    .at = {kFinishX, ground_at(r, kFinishX) + 2.2f, 0},
                    .order = 9});
    return cam;
}

// Creates the sources and hands them to the controller; nothing here starts one. The caller may
// ignore the result, as the route does, or keep it for the sound settings, as the home does.
GamePlayBgSound_Controll& drive_music(Scene& s) {
    GameObject& o = s.create("Drive_Music");
    auto& music = o.add_component<GamePlayBgSound_Controll>();
    for (const char* clip : {"DriveMusic0", "DriveMusic1"})
        music.bgPlay.emplace_back(
            &kit::sound(s, {.clip = clip, .on = nullptr, .parent = &o.transform(), .loop = true}));
    music.endlessPlay =
        &kit::sound(s, {.clip = "EndlessMusic", .parent = &o.transform(), .loop = true});
    return music;
}

}  // namespace game::drive

namespace {

// ---------------------------------------------------------------- the scene

void build_route(Scene& s, const RouteDef& r) {
    // Read once and passed on, so the pause menu, the win menu and the Next button all agree on
    // where this run leads back to.
    const bool home_run = DriveHome::homeRun;
    Camera& cam = route_world(s, r);
    // Past the finish the vehicle's coin trigger is put away.
    kit::zone(s, {.name = "Coin_Sink",
                  .at = {kRouteEnd - 20, ground_at(r, kRouteEnd - 20) + 2, 0},
                  .size = {2, 8}})
        .add_component<Rank_Count>();

    kit::add_sound_effect(s);
    GameObject& canvas = kit::canvas(s, {.name = "Drive_Canvas", .order = 10});
    // The wallet comes before the coins and GameManager, as both write to its text.
    CoinBar wallet = add_coin_bar(s);
    AudioSource& ding = shared_sound(s, "Coin_Sound", "COINSOUND");
    coins_along(s, r, *wallet.handler->_CoinText, ding);
    hazards(s, r, cam);

    // Used as an unchecked index into the looks, so it must be a valid vehicle number.
    std::size_t chosen = vehicle_for_run();
    DriveHud hud = drive_hud(s, canvas.transform(), vehicle_looks()[chosen].icon_sprite, home_run);

    // Starts the vehicle at x = 0, 1.6 above the road, the same place the home's backdrop uses, so
    // it drops onto its wheels.
    GameObject& spawner = s.create("MultiPlayer_Controller");
    spawner.transform().set_position({0, ground_at(r, 0) + 1.6f, 0});
    spawner.add_component<MultiPlayer_Controller>().cars = vehicle_templates();

    Finish finish = win_menu(s, canvas.transform(), home_run);
    GameObject& bubble_spawner = bubbles(s, cam);

    // Made after the controls, the win menu and the bubbles, because it takes handles to what they
    // built. The tag lets other scripts find it.
    GameObject& run = s.create("GameManager");
    run.set_tag("GameManager");
    auto& gm = run.add_component<GameManager>();
    gm.fireWorks = fireworks(s, r);
    gm.DistanceTXT = hud.distance_text;
    gm.CoinTXT = wallet.handler->_CoinText;
    gm.FuelTXT = hud.fuel_text;
    gm.FuelSlider = hud.fuel;
    gm.DitanceSlider = hud.distance;
    gm.youWinMenu = &finish.win_menu;
    gm.Jump = hud.jump;
    gm.groundColor = r.dust;
    gm.crowd = &kit::sound(s, {.clip = "RoundCheer", .on = &run});
    gm.levelComplete_image = &finish.picture;
    gm.Level_complete = &finish.level_complete;
    gm.nextLevelButton = &finish.next;

    GameObject& loading = kit::canvas(s, {.name = "Loading_Canvas", .order = 80});
    auto& panel = add_loading_panel(s, loading.transform());
    GameObject& bubble_play = s.create("BubbleLoad");
    auto& load = bubble_play.add_component<BubbleLoad>();
    // Takes over the whole list from the HUD, so a control added to `controls` there is cleared at
    // the finish without a change here.
    for (GameObject* c : hud.controls)
        load.UiObject.emplace_back(c);
    load.bubble = &bubble_spawner;
    load.Win_menu = &finish.win_menu;
    load.loadingPanel = &panel.game_object();
    load.praise = &kit::sound(s, {.clip = "Vo_pop_bubbles", .on = &bubble_play});
    load.CheckColor = {{0.6f, 0.85f, 1, 1}, {1, 0.7f, 0.85f, 1}};
    if (home_run) {
        // No order rides along and no judges wait: Next goes back to the drive's home.
        finish.next.add_component<LoadScene1>()._SceneName = "Main_Page";
        part<Button>(finish.next).bind(finish.next, "LoadNextScene");
    } else {
        // In a delivery run Next goes on to the bubble play first, through BubbleLoad::nextlevel.
        part<Button>(finish.next).bind(bubble_play, "nextlevel");
    }
    drive_music(s);

    // Gets the pause button, its menu and the win menu's way home, so the back key can act on the
    // same objects as the buttons on screen.
    auto& back = run.add_component<Drive_Back_Key>();
    back.pause = hud.pause;
    back.pauseMenu = hud.pause_menu;
    back.home = &finish.home;
}

// The result of route_named() is used without a check, so the name must be in the route table. The
// same holds for the two builders below.
void build_forest(Scene& s) {
    build_route(s, *route_named("Forest_GamePlay"));
}
void build_snow(Scene& s) {
    build_route(s, *route_named("Snow_GamePlay"));
}
void build_city(Scene& s) {
    build_route(s, *route_named("City_GamePlay"));
}

}  // namespace

// Each name here has to equal the one its builder looks up, since the scene is loaded by the first
// and laid out from the second.
SNACK_SCENE("Forest_GamePlay", build_forest);
SNACK_SCENE("Snow_GamePlay", build_snow);
SNACK_SCENE("City_GamePlay", build_city);
