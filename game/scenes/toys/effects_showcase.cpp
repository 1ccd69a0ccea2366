// A room of ornaments: every decorative effect running on its own bright drawing, with a
// caption under each, and a row of bars and counters on the screen's lower edge.
// A room for developers to check the runtime by, opened with --scene; no part of the toy
// box. Home and the back key lead to the restaurant.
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
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/start/Z.h"

namespace game {
namespace {

using namespace engine;
using kit::part;

const Color kCaption{0.35f, 0.18f, 0.06f, 1};

// The exhibits stand in two rows of six columns.
constexpr float kColumnX[] = {-6.5f, -4.0f, -1.5f, 1.0f, 3.5f, 6.0f};
constexpr float kTopRow = 2.7f, kMidRow = 0.2f;

// The column counts from 0 to 5 and is not checked. spot(1, kTopRow) is x -4.0, y 2.7.
Vec3 spot(int column, float row) {
    return {kColumnX[column], row, 0};
}

// Places a drawing with its caption 1.0 below and returns the drawing, so the caller can add the
// effect straight to it. The caption is not its child: an effect that moves, scales or hides the
// drawing leaves the words standing still. For the same reason the scale applies to the drawing
// alone, and captions keep one size.
GameObject& exhibit(Scene& s, const std::string& name, const std::string& sprite, Vec3 at,
                    const std::string& caption, float scale = 1) {
    GameObject& o = kit::sprite(
        s, {.name = name, .sprite = sprite, .at = at, .scale = {scale, scale, 1}, .order = 2});
    GameObject& label = kit::text_mesh(
        s, {.name = name + "Caption", .text = caption, .at = {at.x, at.y - 1.0f, 0}, .size = 0.2f});
    auto& words = part<TextMesh>(label);
    words.color = kCaption;
    words.sorting_order = 6;
    return o;
}

// Fills the two rows column by column, then the odd pieces along the lower edge. Most exhibits run
// on their component's own defaults; fields are set here just where an effect needs partners or
// other values.
void world_exhibits(Scene& s) {
    exhibit(s, "ArrowNew", "effect_arrow", spot(0, kTopRow), "Nudge")
        .add_component<arrowneweffect>();
    exhibit(s, "RightArrow", "effect_arrow", spot(1, kTopRow), "Point").add_component<rightarrow>();
    exhibit(s, "Heart", "effect_heart", spot(2, kTopRow), "Heartbeat").add_component<hearteffect>();
    exhibit(s, "Jelly", "squishy_ball", spot(3, kTopRow), "Jelly", 0.8f)
        .add_component<jellyeffect>();
    exhibit(s, "Needle", "spatula", spot(4, kTopRow), "Tick", 0.45f).add_component<niddle>();
    exhibit(s, "NeedleNew", "spatula", spot(5, kTopRow), "Tock", 0.45f).add_component<niddleNew>();

    exhibit(s, "Wheel", "truck_wheel", spot(0, kMidRow), "Roll").add_component<Z>();
    auto& scaler =
        exhibit(s, "ScaleCoin", "coin", spot(1, kMidRow), "Grow").add_component<TweenScaleHelper>();
    scaler.loopType = 2;
    scaler.time = 0.6f;
    exhibit(s, "BlinkStar", "star", spot(2, kMidRow), "Twinkle").add_component<BlinkEffect>();
    exhibit(s, "Eye", "logo_eyes_open", spot(3, kMidRow), "Blink", 0.8f)
        .add_component<Eye_Blinking>();

    // Two pictures on one spot take turns.
    GameObject& a = exhibit(s, "TreeTomato", "tomato", spot(4, kMidRow), "Swap", 0.8f);
    // Made by kit::sprite and not by exhibit, since the spot already has its caption from the
    // tomato. Order 3 puts it over the tomato at 2.
    GameObject& b = kit::sprite(s, {.name = "TreeOnion",
                                    .sprite = "onion",
                                    .at = spot(4, kMidRow),
                                    .scale = {0.8f, 0.8f, 1},
                                    .order = 3});
    // The script sits on one of the two pictures it is given: a is both its carrier and Go1.
    auto& tree = a.add_component<TreeEffect>();
    tree.Go1 = &a;
    tree.Go2 = &b;

    // Three pictures, and a sparkle of particles that comes with the third.
    const Vec3 small{0.6f, 0.6f, 1};
    // The cheese brings the caption for the group. The pictures sharing its spot follow at orders
    // 3 and 4, so with all of them visible the ketchup would lie on top.
    GameObject& c1 =
        exhibit(s, "ThreeCheese", "cheese_slice", spot(5, kMidRow), "Swap three", 0.7f);
    GameObject& c2 = kit::sprite(s, {.name = "ThreeLettuce",
                                     .sprite = "lettuce",
                                     .at = spot(5, kMidRow),
                                     .scale = small,
                                     .order = 3});
    GameObject& c3 = kit::sprite(s, {.name = "ThreeKetchup",
                                     .sprite = "ketchup",
                                     .at = spot(5, kMidRow),
                                     .scale = small,
                                     .order = 4});
    // Set 0.7 to the right of and 0.6 above the column's middle, so it shows beside the three
    // pictures and not over them.
    GameObject& c4 = kit::sprite(s, {.name = "ThreeSun",
                                     .sprite = "sun",
                                     .at = {6.7f, kMidRow + 0.6f, 0},
                                     .scale = small,
                                     .order = 5});
    auto& three = c1.add_component<TreeEffectForThree>();
    three.Go1 = &c1;
    three.Go2 = &c2;
    three.Go3 = &c3;
    three.Go4 = &c4;

    // A balloon drifting up and a sorting-held burger bun in front of the counter.
    exhibit(s, "Drifter", "particle", {7.3f, -2.4f, 0}, "Drift", 1.5f)
        .add_component<Translate>()
        .speed = 0.05f;
    exhibit(s, "SortedBun", "burger_bun_top", {-6.9f, -2.4f, 0}, "In front", 0.6f)
        .add_component<SetSortingLayer>()
        .MySortingOrderInLayer = 20;

    // A burst of confetti that starts over every 1.5 s.
    GameObject& burst = s.create("ConfettiBurst");
    // The same x as column 3 and 0.1 above the middle row, so the confetti bursts over the
    // blinking eyes.
    burst.transform().set_position({1.0f, kMidRow + 0.1f, 0});
    auto& ps = burst.add_component<ParticleSystem>();
    ps.main.looping = false;
    ps.main.duration = 0.4f;
    ps.main.start_lifetime = 0.7f;
    ps.main.start_speed = 2.2f;
    ps.main.start_size = 0.22f;
    ps.main.start_colors = {{1, 0.35f, 0.55f, 1}, {1, 0.8f, 0.15f, 1}, {0.35f, 0.8f, 1, 1}};
    // No steady stream: the 24 particles come in one burst at time 0. They live 0.7 s, so with a
    // period of 1.5 s the burst is gone for about 0.8 s before the next one.
    ps.emission.rate_over_time = 0;
    ps.emission.bursts = {{0, 24}};
    burst.add_component<ParticlePeriod>().PeriodTime = 1.5f;

    // A strip of road scrolling as if a vehicle drove on at a steady speed (with no vehicle in
    // the room, the speed set here stays).
    kit::sprite(s, {.name = "ScrollRoad",
                    .sprite = "road",
                    .at = {7.0f, -4.1f, 0},
                    .scale = {0.18f, 0.18f, 1},
                    .order = 2})
        .add_component<ScrollTexture>()
        .CheckSpeed = 0.1f;
    // Written out by hand because exhibit would put the caption 1.0 below the road, at y -5.1;
    // here it stands 0.6 below, at -4.7.
    part<TextMesh>(
        kit::text_mesh(
            s, {.name = "ScrollRoadCaption", .text = "Road", .at = {7.0f, -4.7f, 0}, .size = 0.2f}))
        .color = kCaption;
}

// The screen-space row: three bars, the sweeping bar with its child, a counter, a list.
void ui_exhibits(Scene& s) {
    // Everything in the row is placed from one of two anchors on this canvas. The lambdas capture
    // locals by reference, so they must not be kept beyond this function.
    Transform& root = kit::canvas(s).transform();
    // The exhibits fill the room, so the title keeps to the top edge.
    const Vec2 top{0.5f, 1};
    // The anchor is the middle of the top edge, so a y of -40 moves the title down into the
    // screen.
    kit::showcase_title(
        s, root,
        {.text = "Effects", .anchor = top, .at = {0, -40}, .size = {600, 60}, .font_size = 48});
    kit::way_back(s, root, "Home_Btn", "0_0_Main_Scene");

    // Middle of the lower edge: x counts from the centre of the screen and y upwards from its
    // edge.
    const Vec2 bottom{0.5f, 0};
    auto caption = [&](const std::string& name, const std::string& words, Vec2 at, float width) {
        kit::text(s, root,
                  {.name = name,
                   .text = words,
                   .anchor = bottom,
                   .at = at,
                   .size = {width, 30},
                   .font_size = 22,
                   .color = kCaption});
    };
    // Lays a fill of 230 by 30 on a back of 240 by 40, which leaves a rim of 5 all round, and puts
    // the caption 36 below the middle. It returns the fill and not the back, because the effects
    // are added to the part that fills.
    auto bar = [&](const std::string& name, const std::string& words, float x,
                   float y) -> GameObject& {
        kit::image(s, root,
                   {.name = name + "Back",
                    .sprite = "bar_back",
                    .anchor = bottom,
                    .at = {x, y},
                    .size = {240, 40}});
        GameObject& fill = kit::image(s, root,
                                      {.name = name,
                                       .sprite = "bar_fill",
                                       .anchor = bottom,
                                       .at = {x, y},
                                       .size = {230, 30}});
        // Makes the bar fill along its width, which is the direction the captions speak of.
        part<Image>(fill).fill_method = FillMethod::horizontal;
        caption(name + "Caption", words, {x, y - 36}, 260);
        return fill;
    };
    // The three bars stand 270 apart. At a width of 240 they leave gaps of 30, and their captions,
    // 260 wide, still clear each other by 10.
    bar("FillUp", "Fill up", -270, 150).add_component<FillUp>();
    bar("FillDown", "Empty", 0, 150).add_component<FillDown>();
    bar("FillUpFast", "Fill fast", 270, 150).add_component<FillUpFast>();

    // At y 62 its caption falls at 26, the height given by hand to the captions of the counter and
    // the list, so the lower row reads as one line.
    GameObject& sweep = bar("filAmountBothOrigen", "Both ways", -270, 62);
    // A child of the sweeping fill, so the bottom anchor means that bar's lower edge and not the
    // screen's; -8 places it just below.
    GameObject& grow = kit::image(s, sweep.transform(),
                                  {.name = "SweepChild",
                                   .sprite = "skill_bar_fill",
                                   .anchor = bottom,
                                   .at = {0, -8},
                                   .size = {230, 10}});
    part<Image>(grow).fill_method = FillMethod::horizontal;
    sweep.add_component<filAmountBothOrigen>();

    GameObject& count = kit::text(s, root,
                                  {.name = "Counter",
                                   .text = "1",
                                   .anchor = bottom,
                                   .at = {0, 70},
                                   .size = {200, 60},
                                   .font_size = 44,
                                   .color = {1, 0.55f, 0.1f, 1}});
    // startVal repeats the "1" the text is created with, so the number on show and the start of
    // the count agree.
    auto& te = count.add_component<TextEnable>();
    te.startVal = 1;
    te.endVal = 99;
    te.i_wait = 3;
    caption("CounterCaption", "Count up", {0, 26}, 260);

    GameObject& list = kit::element(
        s, root, {.name = "ScrollList", .anchor = bottom, .at = {270, 70}, .size = {120, 60}});
    kit::image(s, list.transform(), {.name = "ScrollListStar", .sprite = "star", .size = {56, 56}});
    // The mover is an object of its own and reaches the list through Container, so the list holds
    // just the star. The list is created at y 70, the same height as Second_Value, and First_Value
    // lies 40 above it.
    auto& glide = s.create("ScrollMover", &root).add_component<Scroll_Item_Move_Verticle>();
    glide.Container = &part<RectTransform>(list);
    glide.First_Value = 110;
    glide.Second_Value = 70;
    caption("ScrollCaption", "Slide", {270, 26}, 300);
}

// The room's backdrop and panel are laid first, then the world drawings, then the canvas with the
// bars, the title and the way back.
void build_effects_showcase(Scene& s) {
    kit::showcase_room(s, {.background = {0.55f, 0.85f, 0.98f, 1},
                           .panel_at = {0, 1.3f, 0},
                           .panel_scale = {2.9f, 1.75f, 1}});
    world_exhibits(s);
    ui_exhibits(s);
}

}  // namespace
}  // namespace game

// The toy shop's "Lock_Sparkles" row loads this room by the same string, so the two names have to
// change together.
SNACK_SCENE("Effects_Showcase", game::build_effects_showcase);
