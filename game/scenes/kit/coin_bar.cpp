/*
 * Assembles the camera-space coin layer in one pass: first the two bars, then ten landing slots
 * and the sound objects, and last the wallet component, whose fields point at the objects made
 * before it. The flying coin, the flying star and the big coin are prefabs, functions that build
 * an object when run, so none of them is made while the bar is set up. The order of creation
 * matters, since child order in the coin layer decides where flying pieces go.
 */
#include "game/scenes/kit/coin_bar.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/fx/particle_system.h"
#include "game/economy/CoinMethod.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"

namespace game {

using namespace engine;
using kit::part;

namespace {

constexpr Color kGold{1.0f, 0.82f, 0.24f, 1};
constexpr Color kBrown{0.35f, 0.18f, 0.05f, 1};  // the counts' ink

// A one-off burst: with a rate of 0 everything comes from the single burst at time 0, so `count`
// is the whole number of particles. With play_on_awake and looping off it waits until something
// plays it, then runs once for 0.6 seconds.
ParticleSystem& sparkle(GameObject& o, int count, float speed, float size) {
    auto& ps = o.add_component<ParticleSystem>();
    ps.main.play_on_awake = false;
    ps.main.looping = false;
    ps.main.duration = 0.6f;
    ps.main.start_lifetime = 0.6f;
    ps.main.start_speed = speed;
    ps.main.start_size = size;
    ps.main.start_color = kGold;
    ps.emission.rate_over_time = 0;
    ps.emission.bursts = {{0, count}};
    return ps;
}

// A picture in the coin layer that never catches the pointer.
GameObject& picture(Scene& s, Transform& parent, const kit::ImageDef& d) {
    GameObject& o = kit::image(s, parent, d);
    // This canvas sorts above the scene's own UI by default, so a bar that caught the pointer
    // would swallow taps meant for buttons beneath it.
    part<Image>(o).raycast_target = false;
    return o;
}

// The icon over a bar's left end (the coin, the star), where the flying rewards land.
GameObject& end_icon(Scene& s, GameObject& bar, kit::ImageDef d) {
    // `d` is a copy, so its anchor can be replaced here: `at` then counts from the middle of the
    // bar's left edge, and {40, 4} lies 40 units to the right of it.
    d.anchor = {0, 0.5f};
    return picture(s, bar.transform(), d);
}

Prefab flying(const std::string& name, const std::string& sprite, const std::string& clip) {
    // The strings are captured by value because the function runs after this call has returned;
    // references would dangle, as the callers pass temporaries made from literals.
    return {name, [name, sprite, clip](Scene& s) -> GameObject& {
                GameObject& o = s.create(name);
                auto& r = o.add_component<RectTransform>();
                r.size_delta = {64, 64};
                o.add_component<Image>(sprite).raycast_target = false;
                kit::sound(s, {.clip = clip, .on = &o});
                return o;
            }};
}

// Starts above the top edge; the wallet drops it onto its slot.
Prefab big_coin() {
    return {"LevelCompleteCoin", [](Scene& s) -> GameObject& {
                GameObject& root = s.create("LevelCompleteCoin");
                auto& r = root.add_component<RectTransform>();
                r.size_delta = {10, 10};
                // Half of the 720-unit layout is 360, so at 480 the 110-unit face has its lower
                // edge at 425, still out of sight.
                r.anchored_position = {0, 480};
                GameObject& face = kit::image(
                    s, root.transform(), {.name = "BigCoin", .sprite = "coin", .size = {110, 110}});
                face.add_component<CoinMethod>();
                // The tap goes by name to the face, the object carrying CoinMethod, not to the
                // 10x10 root.
                face.add_component<Button>().bind(face, "DestroyCoin");
                sparkle(kit::element(s, face.transform(), {.name = "BigCoinBurst"}), 24, 3.5f,
                        0.22f);
                return root;
            }};
}

Canvas& coin_canvas(Scene& s, int sorting_order) {
    auto& c = part<Canvas>(kit::canvas(s, {.name = "CoinCanvas", .order = sorting_order}));
    c.render_mode = RenderMode::screen_space_camera;
    return c;
}

}  // namespace

// The scene holds the objects; the result carries plain pointers to them, so returning it by value
// copies no part of the bar.
CoinBar add_coin_bar(Scene& s, int sorting_order) {
    CoinBar out;
    Canvas& canvas = coin_canvas(s, sorting_order);
    out.canvas = &canvas;
    Transform& root = canvas.transform();

    GameObject& coins = kit::layer(s, root, {.name = "CoinParent"});
    Transform& layer = coins.transform();
    out.coin_parent = &coins;

    // Children 0 and 1 of the coin layer: flying coins and stars go in right after them.
    GameObject& bar = picture(s, layer,
                              {.name = "CoinBar",
                               .sprite = "coin_bar",
                               .anchor = {1, 1},
                               .at = {-190, -56},
                               .size = {300, 84}});
    // A child of the bar and not of the layer, so it leaves the layer's child order alone.
    GameObject& icon =
        end_icon(s, bar, {.name = "CoinIcon", .sprite = "coin", .at = {40, 4}, .size = {84, 84}});
    Text& count = part<Text>(kit::text(s, bar.transform(),
                                       {.name = "CoinText",
                                        .text = "0",
                                        .at = {26, 3},
                                        .size = {190, 50},
                                        .font_size = 38,
                                        .color = kBrown}));
    GameObject& fx = kit::element(s, icon.transform(), {.name = "CoinBarParticle"});
    sparkle(fx, 16, 2.5f, 0.18f);

    // Must stay the second child of the layer: a sibling created between the two bars would shift
    // the place where flying pieces go in.
    GameObject& skill = picture(s, layer,
                                {.name = "SkillBar",
                                 .sprite = "skill_bar",
                                 .anchor = {0, 1},
                                 .at = {230, -56},
                                 .size = {360, 70}});
    auto& fill = part<Image>(picture(
        s, skill.transform(),
        {.name = "SkillBarFill", .sprite = "skill_bar_fill", .at = {16, 0}, .size = {300, 36}}));
    fill.fill_method = FillMethod::horizontal;
    // Starts empty, as the star count beside it starts at "0".
    fill.set_fill_amount(0);
    GameObject& star = end_icon(
        s, skill, {.name = "SkillStarIcon", .sprite = "star", .at = {12, 2}, .size = {92, 92}});
    GameObject& stars_obj = kit::text(s, star.transform(),
                                      {.name = "SkillStarText",
                                       .text = "0",
                                       .at = {0, -4},
                                       .size = {80, 40},
                                       .font_size = 28,
                                       .color = kBrown});
    Text& stars = part<Text>(stars_obj);
    kit::sound(s, {.clip = "SkillStarWon", .on = &stars_obj});

    // Where big level-complete coins land: two rows of five across the middle.
    GameObject& slots = kit::element(s, layer, {.name = "LevelCompleteCoinPos", .size = {10, 10}});
    std::vector<Ref<GameObject>> slot_list;
    for (int i = 0; i < 10; ++i) {
        // The column is i % 5 and the row changes at i = 5: slot 7 is column 2 of the lower row,
        // at x = -360 + 360 = 0, y = -115. Steps of 180 across and 160 down leave 70 and 50 units
        // between the 110-unit coins.
        float x = -360.0f + 180.0f * static_cast<float>(i % 5);
        float y = i < 5 ? 45.0f : -115.0f;
        slot_list.push_back(&kit::element(
            s, slots.transform(),
            {.name = "CoinSlot" + std::to_string(i), .at = {x, y}, .size = {10, 10}}));
    }

    for (const char* name : {"CountCoinSnd1", "COINSOUND", "DropCoinSnd"})
        kit::sound(s, {.name = name, .clip = name, .parent = &root});
    // Set to loop, so once started it goes on until something stops it.
    kit::sound(s, {.name = "CountCoinSnd", .clip = "CountCoinSnd", .parent = &root, .loop = true});

    GameObject& wallet = kit::element(s, root, {.name = "CoinHandler", .size = {10, 10}});
    auto& h = wallet.add_component<CoinHandler>();
    h._CoinPrefeb = flying("FlyCoin", "coin", "CoinFly");
    h._StarPrefeb = flying("FlyStar", "star", "StarFly");
    h._LevelCompleteCoinPrefeb = big_coin();
    // The wallet gets the icons at the bars' ends as its targets, not the whole bars.
    h._CoinBar = &icon;
    h._StarBar = &star;
    h._LevelCompleteCoinPos = slot_list;
    // Starts in plain order, entry i naming slot i; the count has to match the ten slots made
    // above.
    for (int i = 0; i < 10; ++i)
        h._PositionIndexHolder[i] = i;
    h._CoinParent = h._StarParent = &coins;
    h._CoinText = &count;
    h._SkillBar = &fill;
    h._SkillStarText = &stars;
    out.handler = &h;
    return out;
}

}  // namespace game
