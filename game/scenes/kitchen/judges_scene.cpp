// The judges' tasting room: the chef with his puppy, the kid, and grandma with her cat sit
// behind a long table; the burger from the kitchen stands small on a plate in front of them.
// They eat, lay their hands down, hold up their score boards and smile or frown. The stars
// button then opens the stars panel: the coins, one to three stars, the road progress and the
// way home.

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/fx/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/kitchen/drink/Back_Key_Home.h"
#include "game/kitchen/judges/Judges_Scene_Main.h"
#include "game/kitchen/judges/No_Count.h"
#include "game/kitchen/judges/Star_Controller.h"
#include "game/scenes/hub/gift_panel.h"
#include "game/scenes/kit/loading_panel.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/scenes/kitchen/kitchen_room.h"

namespace {

using namespace engine;
using namespace game;
using game::kit::part;

using J = Judges_Scene_Main;
using Slot = J::Figure J::*;

// One figure at the table: where it sits, where its mouth is (local to the figure), how big
// its lips and its bite are, and the colour its hands are tinted.
struct FigureDef {
    const char* id;  // "1a" .. "3", as its objects are named
    const char* sprite;
    Vec3 at;
    float scale;
    Vec3 mouth;
    float lips;
    float bite;
    float hands_width;  // how far apart the hands lie on the table, against the figure
    Color skin;
    Slot eat, hand, happy, sad, normal;
};

constexpr Color kSkin{1, 0.82f, 0.65f, 1};
constexpr Color kKidSkin{0.97f, 0.77f, 0.56f, 1};
constexpr Color kPupFur{0.91f, 0.72f, 0.47f, 1};
constexpr Color kCatFur{0.95f, 0.61f, 0.24f, 1};

constexpr float kTableTop = 0.45f;  // where hands and the plate rest

const std::array<FigureDef, 5> kFigures = {{
    {"1a",
     "judge_chef",
     {-4.6f, 2.1f, 0},
     1.2f,
     {0, -0.56f, 0},
     0.75f,
     0.8f,
     1.0f,
     kSkin,
     &J::Ch_1a_Eat_Anim,
     &J::Ch_1a_Hand,
     &J::Ch_1a_Happy_Lip,
     &J::Ch_1a_Sad_Lip,
     &J::Ch_1a_Normal_Lip},
    {"1b",
     "judge_pup",
     {-7.3f, 1.45f, 0},
     1.05f,
     {0, -0.4f, 0},
     0.5f,
     0.5f,
     0.75f,
     kPupFur,
     &J::Ch_1b_Eat_Anim,
     &J::Ch_1b_Hand,
     &J::Ch_1b_Happy_Lip,
     &J::Ch_1b_Sad_Lip,
     &J::Ch_1b_Normal_Lip},
    {"2a",
     "judge_grandma",
     {4.6f, 2.1f, 0},
     1.2f,
     {0, -0.5f, 0},
     0.75f,
     0.8f,
     1.0f,
     kSkin,
     &J::Ch_2a_Eat_Anim,
     &J::Ch_2a_Hand,
     &J::Ch_2a_Happy_Lip,
     &J::Ch_2a_Sad_Lip,
     &J::Ch_2a_Normal_Lip},
    {"2b",
     "judge_cat",
     {7.3f, 1.45f, 0},
     1.05f,
     {0, -0.3f, 0},
     0.5f,
     0.5f,
     0.75f,
     kCatFur,
     &J::Ch_2b_Eat_Anim,
     &J::Ch_2b_Hand,
     &J::Ch_2b_Happy_Lip,
     &J::Ch_2b_Sad_Lip,
     &J::Ch_2b_Normal_Lip},
    {"3",
     "judge_kid",
     {0, 2.3f, 0},
     1.15f,
     {0, -0.51f, 0},
     0.7f,
     0.75f,
     1.25f,
     kKidSkin,
     &J::Ch_3_Eat_Anim,
     &J::Ch_3_Hand,
     &J::Ch_3_Happy_Lip,
     &J::Ch_3_Sad_Lip,
     &J::Ch_3_Normal_Lip},
}};

// The bite goes up to the mouth and down again, over and over, while the judge chews.
AnimationClip munching() {
    AnimationClip c;
    c.name = "munch";
    c.loop = true;
    c.add(AnimatedProperty::position_y, {{0, -0.12f}, {0.3f, 0.04f}, {0.6f, -0.12f}}, "Bite");
    c.add(AnimatedProperty::rotation_z, {{0, -5}, {0.3f, 5}, {0.6f, -5}}, "Bite");
    return c;
}

void figure(Scene& s, J& judges, const FigureDef& d) {
    const std::string id = d.id;
    GameObject& body = kit::sprite(s, {.name = "Judge_" + id,
                                       .sprite = d.sprite,
                                       .at = d.at,
                                       .scale = {d.scale, d.scale, 1},
                                       .order = 0});
    Transform& t = body.transform();
    auto lip = [&](const char* kind, const char* sprite) {
        return &kit::sprite(s, {.name = "Ch_" + id + "_" + kind + "_Lip",
                                .sprite = sprite,
                                .parent = &t,
                                .at = d.mouth,
                                .scale = {d.lips, d.lips, 1},
                                .order = 1});
    };
    judges.*d.happy = lip("Happy", "lips_happy");
    judges.*d.sad = lip("Sad", "lips_sad");
    judges.*d.normal = lip("Normal", "lips_normal");

    // Eating: both hands hold a little burger at the mouth, bobbing as the judge chews.
    GameObject& eat = s.create("Ch_" + id + "_Eat_Anim", &t);
    eat.transform().set_local_position(d.mouth + Vec3{0, -0.05f, 0});
    GameObject& bite = s.create("Bite", &eat.transform());
    kit::sprite(s, {.name = "Bite_Burger",
                    .sprite = "bite_burger",
                    .parent = &bite.transform(),
                    .scale = {d.bite, d.bite, 1},
                    .order = 2});
    GameObject& holding = kit::sprite(s, {.name = "Bite_Hands",
                                          .sprite = "judge_hands",
                                          .parent = &bite.transform(),
                                          .at = {0, -0.25f * d.bite, 0},
                                          .scale = {d.bite, d.bite, 1},
                                          .order = 3});
    part<SpriteRenderer>(holding).color = d.skin;
    eat.add_component<Animator>().add_state("munch", munching());
    judges.*d.eat = &eat;

    // Done: the hands are laid down on the table in front of the judge.
    GameObject& hands = kit::sprite(s, {.name = "Ch_" + id + "_Hand",
                                        .sprite = "judge_hands_down",
                                        .at = {d.at.x, kTableTop, 0},
                                        .scale = {d.hands_width * d.scale, d.scale * 0.9f, 1},
                                        .order = 3});
    part<SpriteRenderer>(hands).color = d.skin;
    judges.*d.hand = &hands;
}

// A board held up by each judge, counting the score; named after the judge.
struct BoardDef {
    const char* name;
    const char* text;
    Vec2 at;
};
constexpr std::array<BoardDef, 3> kBoards = {{
    {"Ch_1_Points_Board", "Marks_Text_Ch_1", {-338, -115}},
    {"Ch_2_Points_Board", "Marks_Text_Ch_2", {338, -115}},
    {"Ch_3_Points_Board", "Marks_Text_Ch_3", {0, -150}},
}};

Text& board(Scene& s, Transform& canvas, const BoardDef& d, GameObject*& out) {
    GameObject& b = kit::image(
        s, canvas, {.name = d.name, .sprite = "points_board", .at = d.at, .size = {240, 176}});
    part<Image>(b).raycast_target = false;
    out = &b;
    GameObject& t =
        kit::text(s, b.transform(),
                  {.name = d.text, .text = "", .at = {0, 14}, .size = {200, 100}, .font_size = 60});
    return part<Text>(t);
}

// A pointing hand on the overlay, bobbing while shown.
GameObject& ui_hint(Scene& s, Transform& parent, const std::string& name, Vec2 at) {
    GameObject& hand = kit::image(
        s, parent,
        {.name = name, .sprite = "hint_hand", .at = at, .size = {90, 105}, .shown = false});
    part<Image>(hand).raycast_target = false;
    AnimationClip bob;
    bob.name = "bob";
    bob.loop = true;
    bob.add(AnimatedProperty::position_y, {{0, at.y}, {0.4f, at.y + 18}, {0.8f, at.y}});
    hand.add_component<Animator>().add_state("bob", bob);
    return hand;
}

// One route's progress row: its picture (snow or city), the bar and its percentage, and the
// lock that opens when the bar is full. It waits below the screen until a pass shows it.
struct RouteDef {
    const char* name;
    const char* icon;
    const char* fill;
    const char* bar;
    const char* text;
};
constexpr RouteDef kSnow{"snow_scene", "route_badge_snow", "route_bar_snow", "fillbar",
                         "persentage"};
constexpr RouteDef kCity{"city_scene", "route_badge_city", "route_bar_city", "fillbar1",
                         "persentage1"};
constexpr Vec2 kRouteWaits{0, -900};

struct RouteRow {
    GameObject& row;
    Image& bar;
    Text& percent;
};

RouteRow route_row(Scene& s, Transform& panel, const RouteDef& d) {
    GameObject& row = kit::element(
        s, panel, {.name = d.name, .at = kRouteWaits, .size = {700, 130}, .shown = false});
    Transform& r = row.transform();
    kit::image(s, r,
               {.name = std::string(d.name) + "_Icon",
                .sprite = d.icon,
                .at = {-290, 0},
                .size = {120, 120}});
    kit::image(s, r,
               {.name = std::string(d.name) + "_Back",
                .sprite = "bar_back",
                .at = {10, 0},
                .size = {420, 56}});
    GameObject& fill =
        kit::image(s, r, {.name = d.bar, .sprite = d.fill, .at = {10, 0}, .size = {420, 56}});
    Image& bar = part<Image>(fill);
    bar.fill_method = FillMethod::horizontal;
    bar.set_fill_amount(0);
    kit::image(s, r,
               {.name = std::string(d.name) + "_Lock",
                .sprite = "level_lock",
                .at = {200, 34},
                .size = {56, 63}});
    GameObject& text = kit::text(
        s, r, {.name = d.text, .text = "0%", .at = {300, 0}, .size = {130, 70}, .font_size = 44});
    return {row, bar, part<Text>(text)};
}

// The stars panel: hidden until the stars button opens it.
GameObject& stars_panel(Scene& s, Transform& canvas, Star_Controller*& out) {
    GameObject& pop = kit::layer(s, canvas, {.name = "Star_Pop_Up", .sprite = "dim"});
    auto& stars = pop.add_component<Star_Controller>();
    out = &stars;
    Transform& p =
        kit::image(s, pop.transform(),
                   {.name = "Star_Panel", .sprite = "panel", .at = {0, 30}, .size = {840, 560}})
            .transform();
    kit::label(s, p,
               {.name = "Star_Title",
                .text = "Yummy!",
                .at = {0, 228},
                .size = {600, 64},
                .font_size = 48,
                .voice = "Vo_Yummy"});

    // The coins saved so far, top right.
    GameObject& coin = kit::image(
        s, p, {.name = "Star_Coin", .sprite = "coin", .at = {210, 150}, .size = {64, 64}});
    part<Image>(coin).raycast_target = false;
    stars.Coins_text = &part<Text>(kit::text(s, p,
                                             {.name = "Coins_text",
                                              .text = "0",
                                              .anchor = {0.5f, 0.5f},
                                              .at = {305, 150},
                                              .size = {140, 64},
                                              .font_size = 42}));

    // The three stars over their empty places, the middle one bigger; the marks below them.
    GameObject& group =
        kit::element(s, p, {.name = "stars_parnt", .at = {0, 20}, .size = {620, 300}});
    stars.stars_parnt = &group;
    struct StarPlace {
        Vec2 at;
        float size;
    };
    constexpr std::array<StarPlace, 3> kStars = {
        {{{-200, 10}, 160}, {{0, 40}, 200}, {{200, 10}, 160}}};
    for (std::size_t i = 0; i < kStars.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        Vec2 size{kStars[i].size, kStars[i].size};
        kit::image(
            s, group.transform(),
            {.name = "Star_Slot_" + n, .sprite = "star_slot", .at = kStars[i].at, .size = size});
        stars.Star[i] = &kit::image(s, group.transform(),
                                    {.name = "Star_" + n,
                                     .sprite = "star",
                                     .at = kStars[i].at,
                                     .size = size,
                                     .shown = false});
    }
    kit::image(
        s, group.transform(),
        {.name = "Points_Burger", .sprite = "icon_burger", .at = {-60, -120}, .size = {80, 80}});
    stars.TotalPoints = &part<Text>(kit::text(
        s, group.transform(),
        {.name = "TotalPoints", .text = "", .at = {40, -120}, .size = {140, 80}, .font_size = 56}));

    // After Next: the cup for a finished run, and the road the run moved on.
    GameObject& cup = kit::image(s, p,
                                 {.name = "levelCompleteImage",
                                  .sprite = "trophy",
                                  .at = {0, 95},
                                  .size = {170, 170},
                                  .shown = false});
    stars.levelCompleteImage = &part<Image>(cup);
    for (const RouteDef* d : {&kSnow, &kCity}) {
        RouteRow r = route_row(s, p, *d);
        if (d == &kSnow) {
            stars.snow_scene = &r.row;
            stars.fillbar = &r.bar;
            stars.persentage = &r.percent;
        } else {
            stars.city_scene = &r.row;
            stars.fillbar1 = &r.bar;
            stars.persentage1 = &r.percent;
        }
    }

    // Next moves on; home leaves. Each is asked for by a hand and a voice when its turn comes.
    stars.Next_Btn = &kit::button(s, p,
                                  {.name = "Star_Next_Btn",
                                   .sprite = "button_next",
                                   .at = {310, -250},
                                   .size = {150, 150},
                                   .target = &pop,
                                   .call = "Next_scene"});
    stars.Next_Hint = &ui_hint(s, p, "Star_Next_Hint", {380, -200});
    kit::button(s, p,
                {.name = "Star_Home_Btn",
                 .sprite = "button_home",
                 .at = {-310, -250},
                 .size = {150, 150},
                 .target = &pop,
                 .call = "Main_menu"});
    stars.Home_Hint = &ui_hint(s, p, "Star_Home_Hint", {-240, -200});
    auto voice = [&](const char* clip) {
        return &kit::sound(s, {.name = clip, .clip = clip, .parent = &pop.transform()});
    };
    stars.Vo_tap_next = voice("Vo_tap_next");
    stars.Vo_go_home = voice("Vo_go_home");
    stars.Star_s = voice("Star_pop");
    stars.Bar_s = voice("Bar_fill");
    pop.set_active(false);
    return pop;
}

void build_judges(Scene& s) {
    room::idle_help(s);
    kit::camera(s);
    kit::background(s, {.sprite = "judges_background"});

    GameObject& mgr_obj = s.create("Judges_Scene_Main");
    auto& judges = mgr_obj.add_component<Judges_Scene_Main>();
    for (const FigureDef& d : kFigures)
        figure(s, judges, d);
    kit::sprite(s, {.name = "Judges_Table",
                    .sprite = "judges_table",
                    .at = {0, kTableTop - 1.75f, 0},
                    .order = 2});
    kit::sprite(s, {.name = "Judges_Plate",
                    .sprite = "plate",
                    .at = {0, kTableTop + 0.05f, 0},
                    .scale = {0.55f, 0.55f, 1},
                    .order = 4});

    auto voice = [&](const char* clip, bool loop = false) {
        return &kit::sound(
            s, {.name = clip, .clip = clip, .parent = &mgr_obj.transform(), .loop = loop});
    };
    judges.Eat_s = voice("Judges_munch", true);
    judges.Happy_s = voice("Judges_yum");
    judges.Sad_s = voice("Judges_hmm");
    judges.Vo_see_your_stars = voice("Vo_see_your_stars");

    Transform& canvas = kit::canvas(s).transform();

    // The score: counted on the three boards, then each judge's own mark.
    GameObject& counter_obj = s.create("No_Count");
    auto& counter = counter_obj.add_component<No_Count>();
    std::array<GameObject*, 3> boards{};
    std::array<Ref<Text>*, 3> texts = {&counter.Marks_Text_Ch_1, &counter.Marks_Text_Ch_2,
                                       &counter.Marks_Text_Ch_3};
    for (std::size_t i = 0; i < kBoards.size(); ++i)
        *texts[i] = &board(s, canvas, kBoards[i], boards[i]);
    judges.Ch_1_Points_Board = boards[0];
    judges.Ch_2_Points_Board = boards[1];
    judges.Ch_3_Points_Board = boards[2];
    auto counter_voice = [&](const char* clip) {
        return &kit::sound(s, {.name = std::string("Count_") + clip,
                               .clip = clip,
                               .parent = &counter_obj.transform()});
    };
    counter.good = counter_voice("Vo_good");
    counter.better = counter_voice("Vo_better");
    counter.best = counter_voice("Vo_best");
    counter.Timer_s = &kit::sound(s, {.name = "Count_Tick",
                                      .clip = "Judges_tick",
                                      .parent = &counter_obj.transform(),
                                      .loop = true});

    // The stars button waits beyond the right edge until the judges have given their marks.
    GameObject& spot = kit::element(
        s, canvas,
        {.name = "Star_Pop_Spot", .anchor = {1, 0}, .at = {-150, 140}, .size = {160, 160}});
    Star_Controller* stars = nullptr;
    GameObject& pop_up = stars_panel(s, canvas, stars);
    GameObject& star_btn = kit::button(s, spot.transform(),
                                       {.name = "Star_Pop_Btn",
                                        .sprite = "button_stars",
                                        .at = {420, 0},
                                        .size = {160, 160},
                                        .target = &mgr_obj,
                                        .call = "Show_Star_Pop_Up_F"});
    judges.Star_Pop_Btn = &star_btn;
    judges.Star_Pop_Up = &pop_up;
    judges.Star_Hint = &ui_hint(s, spot.transform(), "Star_Hint", {-85, -75});

    // Home at any time: the same way out as the panel's home button.
    kit::button(s, canvas,
                {.name = "Home_Btn",
                 .sprite = "button_home",
                 .anchor = {0, 1},
                 .at = {100, -100},
                 .size = {130, 130},
                 .target = &pop_up,
                 .call = "Main_menu"});
    // The panel draws over the judges' buttons, and the gift over the panel.
    pop_up.transform().set_as_last_sibling();
    GiftPanel gift = add_gift_panel(s, canvas, {.host = &pop_up, .on_go = "Go_func"});
    stars->Gift_panle = gift.panel;
    stars->Gift = gift.script;
    auto& back = mgr_obj.add_component<Back_Key_Home>();
    back.Home_Button = &pop_up;
    back.Home_Call = "Main_menu";

    LoadingHandeler_Zr& loading = add_loading_panel(s, canvas);
    stars->loading_canvace = &loading.game_object();
    stars->panle = &loading.game_object();
}

}  // namespace

SNACK_SCENE("7_Judges", build_judges);
