// A room of ornaments: every decorative effect running on its own bright drawing, with a
// caption under each, and a row of bars and counters on the screen's lower edge.
#include <string>

#include "engine/fx/particle_system.h"

#include "game/effects/BlinkEffect.h"
#include "game/effects/Eye_Blinking.h"
#include "game/effects/FillDown.h"
#include "game/effects/FillUp.h"
#include "game/effects/FillUpFast.h"
#include "game/effects/ParticlePeriod.h"
#include "game/effects/ScrollTexture.h"
#include "game/effects/Scroll_Item_Move_Verticle.h"
#include "game/effects/SetSortingLayer.h"
#include "game/effects/TextEnable.h"
#include "game/effects/Translate.h"
#include "game/effects/TreeEffect.h"
#include "game/effects/TreeEffectForThree.h"
#include "game/effects/TweenScaleHelper.h"
#include "game/effects/arrowneweffect.h"
#include "game/effects/filAmountBothOrigen.h"
#include "game/effects/hearteffect.h"
#include "game/effects/jellyeffect.h"
#include "game/effects/niddle.h"
#include "game/effects/niddleNew.h"
#include "game/effects/rightarrow.h"
#include "game/scenes/kit/scene_kit.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/shell/start/Z.h"

namespace game {
namespace {

using namespace engine;
using kit::Place;

const Color kCaption{0.35f, 0.18f, 0.06f, 1};

SpriteRenderer& exhibit(Scene& s, const std::string& name, const std::string& sprite, Vec3 at,
                        const std::string& caption, float scale = 1) {
    SpriteRenderer& r = kit::sprite(s, name, sprite, at, nullptr, 2);
    r.transform().set_local_scale({scale, scale, 1});
    TextMesh& label = kit::text_mesh(s, name + "Caption", caption, {at.x, at.y - 1.0f, 0}, 0.2f);
    label.color = kCaption;
    label.sorting_order = 6;
    return r;
}

void world_exhibits(Scene& s) {
    const float top = 2.7f, mid = 0.2f;
    exhibit(s, "ArrowNew", "effect_arrow", {-6.5f, top, 0}, "arrowneweffect")
        .game_object()
        .add_component<arrowneweffect>();
    exhibit(s, "RightArrow", "effect_arrow", {-4.0f, top, 0}, "rightarrow")
        .game_object()
        .add_component<rightarrow>();
    exhibit(s, "Heart", "effect_heart", {-1.5f, top, 0}, "hearteffect")
        .game_object()
        .add_component<hearteffect>();
    exhibit(s, "Jelly", "squishy_ball", {1.0f, top, 0}, "jellyeffect", 0.8f)
        .game_object()
        .add_component<jellyeffect>();
    exhibit(s, "Needle", "spatula", {3.5f, top, 0}, "niddle", 0.45f)
        .game_object()
        .add_component<niddle>();
    exhibit(s, "NeedleNew", "spatula", {6.0f, top, 0}, "niddleNew", 0.45f)
        .game_object()
        .add_component<niddleNew>();

    exhibit(s, "Wheel", "truck_wheel", {-6.5f, mid, 0}, "Z").game_object().add_component<Z>();
    auto& scaler = exhibit(s, "ScaleCoin", "coin", {-4.0f, mid, 0}, "TweenScaleHelper")
                       .game_object()
                       .add_component<TweenScaleHelper>();
    scaler.loopType = 2;
    scaler.time = 0.6f;
    SpriteRenderer& blink = exhibit(s, "BlinkStar", "star", {-1.5f, mid, 0}, "BlinkEffect");
    blink.game_object().add_component<BlinkEffect>();
    exhibit(s, "Eye", "logo_eyes_open", {1.0f, mid, 0}, "Eye_Blinking", 0.8f)
        .game_object()
        .add_component<Eye_Blinking>();

    // Two pictures on one spot take turns.
    SpriteRenderer& a = exhibit(s, "TreeTomato", "tomato", {3.5f, mid, 0}, "TreeEffect", 0.8f);
    SpriteRenderer& b = kit::sprite(s, "TreeOnion", "onion", {3.5f, mid, 0}, nullptr, 3);
    b.transform().set_local_scale({0.8f, 0.8f, 1});
    auto& tree = a.game_object().add_component<TreeEffect>();
    tree.Go1 = &a.game_object();
    tree.Go2 = &b.game_object();

    // Three pictures, and a sparkle of particles that comes with the third.
    SpriteRenderer& c1 =
        exhibit(s, "ThreeCheese", "cheese_slice", {6.0f, mid, 0}, "TreeEffectForThree", 0.7f);
    SpriteRenderer& c2 = kit::sprite(s, "ThreeLettuce", "lettuce", {6.0f, mid, 0}, nullptr, 3);
    SpriteRenderer& c3 = kit::sprite(s, "ThreeKetchup", "ketchup", {6.0f, mid, 0}, nullptr, 4);
    SpriteRenderer& c4 = kit::sprite(s, "ThreeSun", "sun", {6.7f, mid + 0.6f, 0}, nullptr, 5);
    for (SpriteRenderer* r : {&c2, &c3, &c4})
        r->transform().set_local_scale({0.6f, 0.6f, 1});
    auto& three = c1.game_object().add_component<TreeEffectForThree>();
    three.Go1 = &c1.game_object();
    three.Go2 = &c2.game_object();
    three.Go3 = &c3.game_object();
    three.Go4 = &c4.game_object();

    // A balloon drifting up and a sorting-held burger bun in front of the counter.
    exhibit(s, "Drifter", "particle", {7.3f, -2.4f, 0}, "Translate", 1.5f)
        .game_object()
        .add_component<Translate>()
        .speed = 0.05f;
    SpriteRenderer& bun =
        exhibit(s, "SortedBun", "burger_bun_top", {-6.9f, -2.4f, 0}, "SetSortingLayer", 0.6f);
    bun.game_object().add_component<SetSortingLayer>().MySortingOrderInLayer = 20;

    // A burst of confetti that starts over every 1.5 s.
    GameObject& burst = s.create("ConfettiBurst");
    burst.transform().set_position({1.0f, mid + 0.1f, 0});
    auto& ps = burst.add_component<ParticleSystem>();
    ps.main.looping = false;
    ps.main.duration = 0.4f;
    ps.main.start_lifetime = 0.7f;
    ps.main.start_speed = 2.2f;
    ps.main.start_size = 0.22f;
    ps.main.start_colors = {{1, 0.35f, 0.55f, 1}, {1, 0.8f, 0.15f, 1}, {0.35f, 0.8f, 1, 1}};
    ps.emission.rate_over_time = 0;
    ps.emission.bursts = {{0, 24}};
    burst.add_component<ParticlePeriod>().PeriodTime = 1.5f;

    // A strip of road scrolling as if a vehicle drove on at a steady speed (with no vehicle in
    // the room, the speed set here stays).
    SpriteRenderer& road = kit::sprite(s, "ScrollRoad", "road", {7.0f, -4.1f, 0}, nullptr, 2);
    road.transform().set_local_scale({0.18f, 0.18f, 1});
    road.game_object().add_component<ScrollTexture>().CheckSpeed = 0.1f;
    TextMesh& label =
        kit::text_mesh(s, "ScrollRoadCaption", "ScrollTexture", {7.0f, -4.7f, 0}, 0.2f);
    label.color = kCaption;
}

// The screen-space row: three bars, the sweeping bar with its child, a counter, a list.
void ui_exhibits(Scene& s) {
    Canvas& ui = kit::canvas(s, "Canvas");
    Transform& root = ui.transform();
    kit::text(s, "ShowcaseTitle", root, "Effects", {{0.5f, 1}, {0, -40}, {600, 60}}, 48,
              {1, 1, 1, 1});

    auto bar = [&](const std::string& name, float x, float y) -> Image& {
        kit::image(s, name + "Back", root, "bar_back", {{0.5f, 0}, {x, y}, {240, 40}});
        Image& fill = kit::image(s, name, root, "bar_fill", {{0.5f, 0}, {x, y}, {230, 30}});
        fill.fill_method = FillMethod::horizontal;
        kit::text(s, name + "Caption", root, name, {{0.5f, 0}, {x, y - 36}, {260, 30}}, 22,
                  kCaption);
        return fill;
    };
    bar("FillUp", -270, 150).game_object().add_component<FillUp>();
    bar("FillDown", 0, 150).game_object().add_component<FillDown>();
    bar("FillUpFast", 270, 150).game_object().add_component<FillUpFast>();

    Image& sweep = bar("filAmountBothOrigen", -270, 62);
    Image& grow = kit::image(s, "SweepChild", sweep.transform(), "skill_bar_fill",
                             {{0.5f, 0}, {0, -8}, {230, 10}});
    grow.fill_method = FillMethod::horizontal;
    sweep.game_object().add_component<filAmountBothOrigen>();

    Text& count = kit::text(s, "Counter", root, "1", {{0.5f, 0}, {0, 70}, {200, 60}}, 44,
                            {1, 0.55f, 0.1f, 1});
    auto& te = count.game_object().add_component<TextEnable>();
    te.startVal = 1;
    te.endVal = 99;
    te.i_wait = 3;
    kit::text(s, "CounterCaption", root, "TextEnable", {{0.5f, 0}, {0, 26}, {260, 30}}, 22,
              kCaption);

    RectTransform& list = kit::element(s, "ScrollList", root, {{0.5f, 0}, {270, 70}, {120, 60}});
    kit::image(s, "ScrollListStar", list.transform(), "star", {{0.5f, 0.5f}, {0, 0}, {56, 56}});
    auto& glide = s.create("ScrollMover", &root).add_component<Scroll_Item_Move_Verticle>();
    glide.Container = &list;
    glide.First_Value = 110;
    glide.Second_Value = 70;
    kit::text(s, "ScrollCaption", root, "Scroll_Item_Move", {{0.5f, 0}, {270, 26}, {300, 30}}, 22,
              kCaption);
}

void build_effects_showcase(Scene& s) {
    kit::camera(s, 5, {0.55f, 0.85f, 0.98f, 1});
    SpriteRenderer& panel = kit::sprite(s, "ShowcasePanel", "panel", {0, 1.3f, 0});
    panel.transform().set_local_scale({2.9f, 1.75f, 1});
    world_exhibits(s);
    ui_exhibits(s);
}

}  // namespace
}  // namespace game

SNACK_SCENE("Effects_Showcase", game::build_effects_showcase);
