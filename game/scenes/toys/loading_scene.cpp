// The balloon loading scene "LoadingScene": between the toy rooms balloons rise over a meadow.
// Some carry bunnies; the child pops those, each bunny drops onto the grass and bounces, the
// bunny on the track hops on, and after the fourth the next toy room opens. A quiet child is
// taken on after a while all the same.
#include <array>
#include <string>

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "engine/tween/fluent.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/toys/loading/BaloonEffect.h"
#include "game/toys/loading/LoadingManager.h"

namespace game {
namespace {

using namespace engine;
using kit::part;

const std::vector<std::string> kBalloonSprites = {"balloon_red", "balloon_blue", "balloon_yellow",
                                                  "balloon_green", "balloon_purple"};

// Ten places under the sky's lower edge where the plain balloons start, evenly across.
constexpr int kSpawnPlaces = 10;
constexpr float kSpawnLeft = -7.65f, kSpawnStep = 1.7f, kSpawnY = -6.8f;
// The balloons' tap box: bigger than a small finger needs, smaller than the picture.
constexpr Vec2 kBalloonBox{1.45f, 1.8f};
constexpr int kBalloonOrder = 10;
constexpr int kBunnyOrder = 20;

// The bunnies' lanes and how far under the sky each starts, so they come up one by one.
struct BunnyLane {
    float x;
    float start_y;
    int balloon;  // which balloon picture it holds
};
const std::array<BunnyLane, 6> kBunnies = {{{-4.6f, -7.0f, 0},
                                            {1.7f, -9.2f, 1},
                                            {-1.5f, -11.4f, 3},
                                            {4.9f, -13.6f, 4},
                                            {-6.6f, -15.8f, 2},
                                            {6.7f, -18.0f, 0}}};
constexpr float kBunnyTop = 8.0f;     // above the sky's upper edge: the bunny has gone
constexpr float kBunnySpeed = 1.35f;  // units a second: slow enough for small hands

// Where the bunnies land: the meadow's lower edge, so a bunny stands on the grass in view.
constexpr float kGrassTop = -4.95f;

// The bar along the top: its track, the start and end markers, and the runner.
constexpr float kBarY = 3.95f, kBarHalf = 3.7f;

ParticleSystem& pop_effect(Scene& s, Transform& parent, const std::string& name) {
    GameObject& o = s.create(name, &parent);
    o.transform().set_local_position({0, 0.2f, 0});
    auto& ps = o.add_component<ParticleSystem>();
    ps.main.play_on_awake = false;
    ps.main.looping = false;
    ps.main.duration = 0.5f;
    ps.main.start_lifetime = 0.6f;
    ps.main.start_speed = 4;
    ps.main.start_speed_variation = 0.6f;
    ps.main.start_size = 0.22f;
    ps.main.start_colors = {
        {1, 0.35f, 0.37f, 1}, {1, 0.82f, 0.24f, 1}, {0.31f, 0.64f, 1, 1}, {0.37f, 0.82f, 0.48f, 1}};
    ps.emission.rate_over_time = 0;
    ps.emission.bursts = {{0, 24}};
    return ps;
}

Prefab plain_balloon() {
    return {"Baloon", [](Scene& s) -> GameObject& {
                GameObject& b = kit::sprite(s, {.name = "Baloon",
                                                .sprite = kBalloonSprites.front(),
                                                .box = kBalloonBox,
                                                .order = kBalloonOrder});
                part<BoxCollider2D>(b).set_offset({0, 0.3f});
                pop_effect(s, b.transform(), "BaloonPop");
                b.add_component<BaloonEffect>()._baloonSprt = kBalloonSprites;
                kit::touch(b, {.press = "OnClickBaloon"});
                return b;
            }};
}

AnimationClip swing() {
    AnimationClip c;
    c.name = "swing";
    c.loop = true;
    c.add(AnimatedProperty::rotation_z, {{0, -6}, {0.8f, 6}, {1.6f, -6}});
    return c;
}

// A bunny hanging from its balloon: the balloon's holder with the balloon picture (the tap
// target) and its pop, the bunny picture swinging under it; it rises until popped.
GameObject& bunny(Scene& s, GameObject& manager, int n, const BunnyLane& lane) {
    const std::string id = std::to_string(n);
    GameObject& root = s.create("BunnyBaloon" + id);
    root.transform().set_position({lane.x, lane.start_y, 0});
    GameObject& holder = s.create("BalloonHolder_" + id, &root.transform());
    holder.transform().set_local_position({0, 0.75f, 0});
    // The picture is the tap target, so it sorts in front of the plain balloons it passes.
    GameObject& balloon = kit::sprite(s, {.name = "Balloon_" + id,
                                          .sprite = kBalloonSprites[std::size_t(lane.balloon)],
                                          .parent = &holder.transform(),
                                          .box = kBalloonBox,
                                          .order = kBunnyOrder});
    part<BoxCollider2D>(balloon).set_offset({0, 0.3f});
    kit::touch(balloon, {.target = &manager, .press = "OnClickBunnyBaloon", .item = n});
    pop_effect(s, balloon.transform(), "BalloonPop_" + id);
    GameObject& pet = kit::sprite(s, {.name = "Bunny_" + id,
                                      .sprite = "balloon_bunny",
                                      .parent = &root.transform(),
                                      .at = {0, -0.95f, 0},
                                      .order = kBunnyOrder + 1});
    pet.add_component<Animator>().add_state("swing", swing());
    tween::move_y(root, kBunnyTop, (kBunnyTop - lane.start_y) / kBunnySpeed)
        .ease(Ease::Linear)
        .on_complete([&root] { root.set_active(false); });
    return root;
}

void build_loading(Scene& s) {
    kit::camera(s, {.background = {0.65f, 0.88f, 1, 1}});
    kit::background(s, {.sprite = "loading_sky"});
    GameObject& manager_obj = s.create("LoadingManager");
    auto& manager = manager_obj.add_component<LoadingManager>();

    // The meadow the bunnies land on.
    GameObject& ground = s.create("Ground");
    ground.transform().set_position({0, kGrassTop - 1, 0});
    auto& floor = ground.add_component<BoxCollider>();
    floor.size = {20, 2, 2};
    floor.material.bounciness = 0.5f;
    manager._LandingY = kGrassTop;

    GameObject& places = s.create("SapwnPosition");
    for (int i = 0; i < kSpawnPlaces; ++i) {
        GameObject& p = s.create("Spawn" + std::to_string(i + 1), &places.transform());
        p.transform().set_position({kSpawnLeft + kSpawnStep * static_cast<float>(i), kSpawnY, 0});
        manager._SapwnPosition.emplace_back(&p);
    }
    static const Prefab kBalloon = plain_balloon();
    manager._BaloonPrefeb = &kBalloon;
    manager._HowManySpawnBaloon = kSpawnPlaces;

    for (std::size_t i = 0; i < kBunnies.size(); ++i)
        manager._Bunnies.emplace_back(&bunny(s, manager_obj, static_cast<int>(i) + 1, kBunnies[i]));
    GameObject& hand = kit::hint(s, {.name = "Hand",
                                     .parent = &manager._Bunnies.front()->transform(),
                                     .at = {0.95f, 0.1f, 0},
                                     .bob = false,
                                     .shown = true});
    hand.transform().set_local_scale({0.8f, 0.8f, 1});

    kit::sprite(
        s, {.name = "BarTrack", .sprite = "balloon_bar_track", .at = {0, kBarY, 0}, .order = 30});
    for (float x : {-kBarHalf, kBarHalf}) {
        GameObject& mark = s.create(x < 0 ? "BarStart" : "BarEnd");
        mark.transform().set_position({x, kBarY, 0});
        manager._StartEndPos.emplace_back(&mark);
    }
    manager._FillBar = &kit::sprite(s, {.name = "FillBar",
                                        .sprite = "bar_bunny_head",
                                        .at = {-kBarHalf, kBarY + 0.15f, 0},
                                        .order = 31});

    GameObject& praise = kit::sprite(s, {.name = "Praise",
                                         .sprite = "star_burst",
                                         .at = {0, 1.2f, 0},
                                         .order = 60,
                                         .shown = false});
    kit::sound(s, {.clip = "Vo_Well_Done", .on = &praise, .on_activation = true});
    manager._Praise = &praise;
    tween::scale(praise, Vec3{1.3f, 1.3f, 1}, 0.6f).ease(Ease::OutBack).loops(-1, LoopType::Yoyo);

    kit::sound(s, {.name = "PopSnd", .clip = "Balloon_Pop"});
    kit::sound(s, {.name = "Vo_Pop_The_Bunny_Balloons", .clip = "Vo_Pop_The_Bunny_Balloons"})
        .play_on_awake = true;

    Transform& ui = kit::canvas(s).transform();
    kit::way_back(s, ui, "Home_Btn", "Mini_Games");
}

}  // namespace
}  // namespace game

SNACK_SCENE("LoadingScene", game::build_loading);
