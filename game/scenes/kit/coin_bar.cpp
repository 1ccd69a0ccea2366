#include "game/scenes/kit/coin_bar.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/fx/particle_system.h"
#include "engine/ui/canvas_scaler.h"
#include "game/economy/CoinMethod.h"
#include "game/scenes/kit/scene_kit.h"

namespace game {

using namespace engine;
using kit::Place;

namespace {

constexpr Color kGold{1.0f, 0.82f, 0.24f, 1};

AudioSource& quiet_source(GameObject& o, const std::string& clip, bool loop = false) {
    auto& a = o.add_component<AudioSource>();
    a.clip = clip;
    a.loop = loop;
    a.play_on_awake = false;
    return a;
}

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
Image& picture(Scene& s, const std::string& name, Transform& parent, const std::string& sprite,
               Place p) {
    Image& img = kit::image(s, name, parent, sprite, p);
    img.raycast_target = false;
    return img;
}

Prefab flying(const std::string& name, const std::string& sprite, const std::string& clip) {
    return {name, [name, sprite, clip](Scene& s) -> GameObject& {
                GameObject& o = s.create(name);
                auto& r = o.add_component<RectTransform>();
                r.size_delta = {64, 64};
                o.add_component<Image>(sprite).raycast_target = false;
                quiet_source(o, clip);
                return o;
            }};
}

// Starts above the top edge; the wallet drops it onto its slot.
Prefab big_coin() {
    return {"LevelCompleteCoin", [](Scene& s) -> GameObject& {
                GameObject& root = s.create("LevelCompleteCoin");
                auto& r = root.add_component<RectTransform>();
                r.size_delta = {10, 10};
                r.anchored_position = {0, 480};
                GameObject& face = s.create("BigCoin", &root.transform());
                face.add_component<RectTransform>().size_delta = {110, 110};
                face.add_component<Image>("coin");
                face.add_component<CoinMethod>();
                face.add_component<Button>().bind(face, "DestroyCoin");
                GameObject& burst = s.create("BigCoinBurst", &face.transform());
                burst.add_component<RectTransform>();
                sparkle(burst, 24, 3.5f, 0.22f);
                return root;
            }};
}

Canvas& coin_canvas(Scene& s, int sorting_order) {
    GameObject& o = s.create("CoinCanvas");
    o.add_component<RectTransform>();
    auto& c = o.add_component<Canvas>();
    c.render_mode = RenderMode::screen_space_camera;
    c.sorting_order = sorting_order;
    auto& sc = o.add_component<CanvasScaler>();
    sc.reference_resolution = {1280, 720};
    sc.match_width_or_height = 0.5f;
    return c;
}

}  // namespace

CoinBar add_coin_bar(Scene& s, int sorting_order) {
    CoinBar out;
    Canvas& canvas = coin_canvas(s, sorting_order);
    out.canvas = &canvas;
    Transform& root = canvas.transform();

    RectTransform& parent = kit::element(s, "CoinParent", root, {});
    parent.stretch_to_parent();
    Transform& layer = parent.transform();
    out.coin_parent = &parent.game_object();

    // Children 0 and 1 of the coin layer: flying coins and stars go in right after them.
    Image& bar = picture(s, "CoinBar", layer, "coin_bar", {{1, 1}, {-190, -56}, {300, 84}});
    Image& icon = picture(s, "CoinIcon", bar.transform(), "coin", {{0, 0.5f}, {40, 4}, {84, 84}});
    Text& count = kit::text(s, "CoinText", bar.transform(), "0", {{0.5f, 0.5f}, {26, 3}, {190, 50}},
                            38, {0.35f, 0.18f, 0.05f, 1});
    GameObject& fx = kit::element(s, "CoinBarParticle", icon.transform(), {}).game_object();
    sparkle(fx, 16, 2.5f, 0.18f);

    Image& skill = picture(s, "SkillBar", layer, "skill_bar", {{0, 1}, {230, -56}, {360, 70}});
    Image& fill = picture(s, "SkillBarFill", skill.transform(), "skill_bar_fill",
                          {{0.5f, 0.5f}, {16, 0}, {300, 36}});
    fill.fill_method = FillMethod::horizontal;
    fill.set_fill_amount(0);
    Image& star =
        picture(s, "SkillStarIcon", skill.transform(), "star", {{0, 0.5f}, {12, 2}, {92, 92}});
    Text& stars = kit::text(s, "SkillStarText", star.transform(), "0",
                            {{0.5f, 0.5f}, {0, -4}, {80, 40}}, 28, {0.35f, 0.18f, 0.05f, 1});
    quiet_source(stars.game_object(), "SkillStarWon");

    // Where big level-complete coins land: two rows of five across the middle.
    RectTransform& slots =
        kit::element(s, "LevelCompleteCoinPos", layer, {{0.5f, 0.5f}, {0, 0}, {10, 10}});
    std::vector<Ref<GameObject>> slot_list;
    for (int i = 0; i < 10; ++i) {
        float x = -360.0f + 180.0f * static_cast<float>(i % 5);
        float y = i < 5 ? 45.0f : -115.0f;
        slot_list.push_back(&kit::element(s, "CoinSlot" + std::to_string(i), slots.transform(),
                                          {{0.5f, 0.5f}, {x, y}, {10, 10}})
                                 .game_object());
    }

    for (const char* name : {"CountCoinSnd1", "COINSOUND", "DropCoinSnd"})
        quiet_source(s.create(name, &root), name);
    quiet_source(s.create("CountCoinSnd", &root), "CountCoinSnd", true);

    GameObject& wallet =
        kit::element(s, "CoinHandler", root, {{0.5f, 0.5f}, {0, 0}, {10, 10}}).game_object();
    auto& h = wallet.add_component<CoinHandler>();
    h._CoinPrefeb = flying("FlyCoin", "coin", "CoinFly");
    h._StarPrefeb = flying("FlyStar", "star", "StarFly");
    h._LevelCompleteCoinPrefeb = big_coin();
    h._CoinBar = &icon.game_object();
    h._StarBar = &star.game_object();
    h._LevelCompleteCoinPos = slot_list;
    for (int i = 0; i < 10; ++i)
        h._PositionIndexHolder[i] = i;
    h._CoinParent = &layer.game_object();
    h._StarParent = &layer.game_object();
    h._CoinText = &count;
    h._SkillBar = &fill;
    h._SkillStarText = &stars;
    out.handler = &h;
    return out;
}

}  // namespace game
