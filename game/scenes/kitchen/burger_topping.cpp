// The topping table: a bottom bun is picked from the bun grid (or set by the level), the
// category buttons open the ingredient pop-ups, a topping button chooses what the next taps
// on the burger drop, OK brings the top bun down, and Next hands the burger to the order check.
// The burger itself ("All_Burger_Main_item", top bun "burger_top") is kept for later scenes.

#include <algorithm>
#include <array>
#include <string>

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics3d.h"
#include "engine/ui/toolkit_button.h"
#include "game/economy/LevelCompleteManager.h"
#include "game/economy/PopUpHandler.h"
#include "game/economy/Sell_Btn_Level_Complete_Pop_Up.h"
#include "game/interaction/Drag_Generic_Burger_Top.h"
#include "game/kitchen/check/Next_Btn_Topping_Scene.h"
#include "game/kitchen/levels/Level_Text_Show.h"
#include "game/kitchen/orders/ingredients.h"
#include "game/kitchen/topping/Burger_On_Level_Vise.h"
#include "game/kitchen/topping/Burger_Topping_Main.h"
#include "game/kitchen/topping/Jelly_Effect_Topping_Items.h"
#include "game/kitchen/topping/Stamp_generator.h"
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/loading_panel.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/scenes/kitchen/kitchen_room.h"
#include "game/shell/menus/Next_Btn_DontDestroy_Burger.h"
#include "game/shell/session/Dont_Destroy_Script.h"
#include "game/shell/session/GameManager1.h"

namespace {

using namespace engine;
using namespace game;
using game::kit::part;

const Vec3 kBurgerAt{-2.6f, -1.9f, 0};
const Vec3 kPopUpAt{3.9f, 0.4f, 0};
constexpr float kCategoryX = 7.6f;
constexpr float kCategoryScale = 0.62f;

// Topping numbers: 1 the patty, 2-4 vegetables, 5-7 cheeses, 8-10 sauces, 11-13 capsicums.
const std::array<std::string, 13>& topping_sprites() {
    static const std::array<std::string, 13> t = [] {
        std::array<std::string, 13> a;
        a[0] = "cooked_patty";
        for (int i = 0; i < 3; ++i) {
            auto k = static_cast<std::size_t>(i);
            a[1 + k] = ingredients::vegetables()[k];
            a[4 + k] = ingredients::cheeses()[k];
            a[7 + k] = ingredients::sauces()[k];
            a[10 + k] = ingredients::capsicums()[k];
        }
        return a;
    }();
    return t;
}

// The pop-up panel in its own units (assets/sprites/panel.svg, 100 px a unit, centred): its
// dotted field, below the title band, runs from kPopUpFieldTop down to kPopUpFieldBottom. The
// toppings stand in a column centred in the field, kToppingStep apart or closer where they
// would not fit; a topping button is the tallest topping picture at kToppingScale.
constexpr float kPopUpFieldTop = 0.8f;
constexpr float kPopUpFieldBottom = -1.44f;
constexpr float kToppingStep = 1.6f;
constexpr float kToppingScale = 0.85f;
constexpr float kToppingHeight = 0.6f * kToppingScale;

// Where the `i`-th of `count` toppings of a pop-up stands, in the panel's units.
float topping_row(int i, int count) {
    float centre = (kPopUpFieldTop + kPopUpFieldBottom) / 2;
    float room = kPopUpFieldTop - kPopUpFieldBottom - kToppingHeight;
    float step = count > 1 ? std::min(kToppingStep, room / static_cast<float>(count - 1)) : 0;
    return centre + step * (static_cast<float>(count - 1) / 2 - static_cast<float>(i));
}

// Which of a category's three toppings each grid variant offers (0 is the full grid).
constexpr std::array<std::array<bool, 3>, 5> kVariantItems = {{{true, true, true},
                                                               {true, false, false},
                                                               {true, true, false},
                                                               {false, true, true},
                                                               {false, false, true}}};

// The category column pops up to its resting size `size`.
// A price on a tag: a coin and the number beside it.
struct PriceTagDef {
    const char* tag = "";
    const char* coin = "";
    const char* text = "";
    Vec2 anchor{0.5f, 0.5f};
    Vec2 at{};
    bool shown = true;
};
Text& price_tag(Scene& s, Transform& parent, const PriceTagDef& d) {
    GameObject& tag = kit::image(s, parent,
                                 {.name = d.tag,
                                  .sprite = "price_tag",
                                  .anchor = d.anchor,
                                  .at = d.at,
                                  .size = {180, 65},
                                  .shown = d.shown});
    part<Image>(tag).raycast_target = false;
    GameObject& coin = kit::image(
        s, tag.transform(),
        {.name = d.coin, .sprite = "coin", .anchor = {0, 0.5f}, .at = {30, 2}, .size = {54, 54}});
    part<Image>(coin).raycast_target = false;
    return part<Text>(kit::text(
        s, tag.transform(), {.name = d.text, .at = {22, 0}, .size = {110, 44}, .font_size = 32}));
}

AnimationClip grid_pop(float size) {
    AnimationClip c;
    c.name = "pop";
    c.add(AnimatedProperty::scale, {{0, 0.2f * size}, {0.25f, 1.1f * size}, {0.4f, size}});
    return c;
}

struct Table {
    Scene& s;
    Burger_Topping_Main& m;
    GameObject& mgr;

    // A toolkit button: a sprite with a box that sends `message` to the manager.
    GameObject& tk_button(const kit::SpriteDef& d, const std::string& message,
                          std::optional<int> item) {
        GameObject& o = kit::sprite(s, d);
        o.add_component<BoxCollider2D>().set_size(part<SpriteRenderer>(o).size());
        kit::touch(o, {.target = &mgr, .press = message, .item = item});
        return o;
    }

    // A glow behind a button, first child of it.
    GameObject& glow(const std::string& name, Transform& button, int order, bool shown) {
        GameObject& g = kit::sprite(s, {.name = name,
                                        .sprite = "particle",
                                        .parent = &button,
                                        .scale = {8, 5, 1},
                                        .order = order,
                                        .shown = shown});
        part<SpriteRenderer>(g).color = {1, 0.93f, 0.35f, 0.85f};
        return g;
    }

    // One topping button of a pop-up: the pulsing parent, the button, its glow.
    void topping_button(int number, Vec3 at, Transform& panel, const std::string& tag) {
        const std::string n = std::to_string(number);
        GameObject& parent = s.create("Btn_Parent_" + n + tag);
        parent.transform().set_parent(&panel, false);
        parent.transform().set_local_position(at);
        auto& jelly = parent.add_component<Jelly_Effect_Topping_Items>();
        jelly.Scale_1 = 1.08f;
        jelly.Scale_2 = 1.04f;
        GameObject& b =
            tk_button({.name = "Topping_Btn_" + n + tag,
                       .sprite = topping_sprites()[static_cast<std::size_t>(number - 1)],
                       .parent = &parent.transform(),
                       .scale = {kToppingScale, kToppingScale, 1},
                       .order = 52},
                      "Change_Sprite_Btn", number);
        GameObject& g = glow("Btn_Glow_" + n + tag, b.transform(), 51, false);
        m.Btn_Parent.emplace_back(&parent);
        m.Btn_Glow.emplace_back(&g);
    }

    GameObject& pop_up(const std::string& name) {
        GameObject& p = kit::sprite(s, {.name = name,
                                        .sprite = "panel",
                                        .at = kPopUpAt,
                                        .scale = {0.62f, 0.72f, 1},
                                        .order = 50,
                                        .shown = false});
        m.All_Pop_Ups.emplace_back(&p);
        return p;
    }

    // The five variants of one ingredient grid, each a pop-up of its own.
    void ingredient_grid(const std::string& name, int first, Burger_Topping_Main::Objs& grid) {
        for (std::size_t v = 0; v < kVariantItems.size(); ++v) {
            std::string tag = "_" + name + "_" + std::to_string(v);
            GameObject& p = pop_up(name + "_Grid_" + std::to_string(v));
            const auto& offered = kVariantItems[v];
            const int count = static_cast<int>(std::count(offered.begin(), offered.end(), true));
            for (int i = 0, row = 0; i < 3; ++i) {
                if (!offered[static_cast<std::size_t>(i)]) continue;
                topping_button(first + i, {0, topping_row(row++, count), 0}, p.transform(), tag);
            }
            grid.emplace_back(&p);
        }
    }

    // The column of category buttons; the meat one only in the full grid.
    GameObject& categories(const std::string& name, bool meat) {
        GameObject& grid = s.create(name);
        grid.transform().set_position({kCategoryX, 0, 0});
        grid.transform().set_local_scale({kCategoryScale, kCategoryScale, 1});
        struct Cat {
            const char* what;
            const char* icon;
            const char* bg;
            const char* message;
            std::optional<int> item;
        };
        const std::array<Cat, 5> cats = {
            {{"Meat", "cooked_patty", "button_party_orange", "Toping_Btn", 1},
             {"Vegetable", "lettuce", "button_party_green", "Vegetable_Grid_Btn", std::nullopt},
             {"Cheese", "cheese_slice", "button_party_yellow", "Cheese_Grid_Btn", std::nullopt},
             {"Ketchup", "ketchup", "button_party_pink", "Ketchup_Grid_Btn", std::nullopt},
             {"Capsicum", "capsicum_green", "button_party_blue", "Capsicum_Grid_Btn",
              std::nullopt}}};
        // Local units of the scaled column.
        float y = (meat ? 3.1f : 2.45f) / kCategoryScale;
        for (const Cat& c : cats) {
            if (!meat && c.item) continue;
            std::string n = std::string(c.what) + "_Btn" + (meat ? "" : "_Half");
            GameObject& b = tk_button({.name = n,
                                       .sprite = c.bg,
                                       .parent = &grid.transform(),
                                       .at = {0, y, 0},
                                       .order = 60},
                                      c.message, c.item);
            GameObject& g = glow(n + "_Glow", b.transform(), 59, true);
            kit::sprite(s, {.name = n + "_Icon",
                            .sprite = c.icon,
                            .parent = &b.transform(),
                            .at = {0, 0.05f, 0},
                            .scale = {0.8f, 0.8f, 1},
                            .order = 61});
            auto& jelly = b.add_component<Jelly_Effect_Topping_Items>();
            jelly.Scale_1 = 1.08f;
            jelly.Scale_2 = 1.04f;
            m.Glow_Array.emplace_back(&g);
            m.Scale_Effect.emplace_back(&b);
            y -= 1.3f / kCategoryScale;
        }
        grid.add_component<Animator>().add_state("pop", grid_pop(kCategoryScale));
        grid.add_component<Topping_Grid_Anim_False>();
        grid.set_active(false);
        return grid;
    }
};

// ---------------------------------------------------------------- level complete
// The level-complete pop-up, on a camera canvas of its own under the coin bar's (so the big
// coins and the flying coins pass over it): the panel with the picture of the burger, the
// puppy and the sell button; then the coin pop-up where the big coins land; then the counter
// with the way to the next level. Home and the level map stay at hand throughout.
// Positions are canvas units of the 1280x720 layout; the panel's are before its bounce to
// LevelCompleteManager::kPanelScale.

constexpr int kPopUpCanvasOrder = 40;  // under the coin bar's canvas
constexpr Color kShade{0.16f, 0.08f, 0.02f, 0.3f};
constexpr Color kClear{1, 1, 1, 0};

struct PanelLayout {
    Vec2 size, at;
    Vec2 sell, sell_size;
    Vec2 burger, burger_box;
    Vec2 puppy, puppy_size;
    float title_y;
};
constexpr PanelLayout kPanel{.size = {580, 370},
                             .at = {0, -20},
                             .sell = {62, -34},
                             .sell_size = {128, 128},
                             .burger = {-140, -30},
                             .burger_box = {230, 210},
                             .puppy = {205, -30},
                             .puppy_size = {124, 161},
                             .title_y = 136};

// The puppy's poses: four to greet with, three to cheer with.
const std::vector<std::string> kGreetPoses = {"puppy_sit", "puppy_wave", "puppy_clap",
                                              "puppy_burger"};
const std::vector<std::string> kCheerPoses = {"puppy_jump", "puppy_cheer", "puppy_wink"};

struct LevelCompletePopUp {
    GameObject& root;
    Text& next_price;
    Text& earned;
};

// A hint hand on the pop-up, bobbing while shown; `voice` is sung each time it appears.
GameObject& ui_hint(Scene& s, Transform& parent, const std::string& name, Vec2 at,
                    const std::string& voice) {
    GameObject& hand = kit::image(
        s, parent,
        {.name = name, .sprite = "hint_hand", .at = at, .size = {84, 98}, .shown = false});
    part<Image>(hand).raycast_target = false;
    AnimationClip bob;
    bob.name = "bob";
    bob.loop = true;
    // Centred on its parent, the element's local position is its anchored one.
    bob.add(AnimatedProperty::position_y, {{0, at.y}, {0.4f, at.y + 16}, {0.8f, at.y}});
    hand.add_component<Animator>().add_state("bob", bob);
    auto& say = hand.add_component<AudioSource>();
    say.clip = voice;
    say.play_on_awake = true;
    return hand;
}

ParticleSystem& coin_sparkle(GameObject& o) {
    auto& ps = o.add_component<ParticleSystem>();
    ps.main.play_on_awake = false;
    ps.main.looping = false;
    ps.main.duration = 0.8f;
    ps.main.start_lifetime = 1.1f;
    ps.main.start_speed = 6;
    ps.main.start_speed_variation = 0.5f;
    ps.main.start_size = 0.3f;
    ps.main.start_colors = {{1, 0.82f, 0.24f, 1}, {1, 0.95f, 0.6f, 1}, {1, 0.6f, 0.2f, 1}};
    ps.emission.rate_over_time = 0;
    ps.main.gravity_modifier = 0.6f;
    ps.spread_degrees = 160;
    ps.emission.bursts = {{0, 40}};
    return ps;
}

// The first stage: praise, the burger, the puppy, and the coin button that sells the burger.
GameObject& complete_panel(Scene& s, Transform& root, GameObject& pop_root) {
    GameObject& panel = kit::image(
        s, root,
        {.name = "Level_Complete_Panel", .sprite = "panel", .at = kPanel.at, .size = kPanel.size});
    panel.transform().set_local_scale({0, 0, 1});  // bounces in as it wakes
    Transform& p = panel.transform();

    // Child 0: the sell button, woken by the panel's entrance and sent away by its tap.
    GameObject& sell = kit::button(s, p,
                                   {.name = "Sell_Btn",
                                    .sprite = "button_sell",
                                    .at = kPanel.sell,
                                    .size = kPanel.sell_size,
                                    .call = "Sell_Btn"});
    part<Button>(sell).bind(panel, "OnClickNextBtn");
    part<Image>(sell).set_enabled(false);
    Text& amount = part<Text>(kit::label(
        s, sell.transform(),
        {.name = "Sell_Amount_Text", .at = {0, -86}, .size = {160, 44}, .font_size = 34}));
    amount.text = Sell_Btn_Level_Complete_Pop_Up::level_amount() > 0
                      ? "+" + std::to_string(Sell_Btn_Level_Complete_Pop_Up::level_amount())
                      : "";
    ui_hint(s, sell.transform(), "Sell_Hint", {62, -66}, "VoSellBurger");
    GameObject& sold = kit::image(s, sell.transform(),
                                  {.name = "Sold_Tick",
                                   .sprite = "check_tick",
                                   .at = {0, 0},
                                   .size = {90, 90},
                                   .shown = false});
    part<Image>(sold).raycast_target = false;

    kit::label(s, p,
               {.name = "Level_Complete_Title",
                .text = "Well done!",
                .at = {0, kPanel.title_y},
                .size = {440, 60},
                .font_size = 44});
    kit::element(s, p, {.name = "Burger_Inst", .at = kPanel.burger, .size = kPanel.burger_box});
    GameObject& puppy = kit::image(
        s, p,
        {.name = "Puppy", .sprite = kGreetPoses[0], .at = kPanel.puppy, .size = kPanel.puppy_size});
    part<Image>(puppy).raycast_target = false;
    // The sparkles burst from the panel's top edge, where they are seen flying out.
    GameObject& notes = kit::element(s, p, {.name = "Note_Particle", .at = {kPanel.sell.x, 170}});

    auto& sale = sell.add_component<Sell_Btn_Level_Complete_Pop_Up>();
    sale.Sold_Mark = &sold;
    sale.Btn_Panel = &pop_root;
    sale.Note_Particle = &coin_sparkle(notes);

    auto& puppies = panel.add_component<LevelCompleteManager>();
    puppies._PuppyObj = &part<Image>(puppy);
    puppies._PuppySprt1 = kGreetPoses;
    puppies._PuppySprt2 = kCheerPoses;
    puppies._DisAbleBtn = &sell;
    puppies._NextBtn = &sell;
    // Once the panel has bounced in, the sell button wakes and the hand shows it.
    AnimationClip intro;
    intro.name = "intro";
    intro.add(AnimatedProperty::active, {{0, 0}, {1.1f, 1}}, "Sell_Btn/Sell_Hint",
              Interpolation::step);
    intro.event(1.1f, "ActiveNextBtn");
    panel.add_component<Animator>().add_state("intro", intro);
    auto& praise = panel.add_component<AudioSource>();
    praise.clip = "VoWellDone";
    praise.play_on_awake = true;
    return panel;
}

// The second stage: the big coins fall onto this board. Its child 2, the request to tap them,
// goes when the counter opens over it.
GameObject& coin_board(Scene& s, Transform& root) {
    GameObject& board = kit::image(s, root,
                                   {.name = "LevelComplete_CoinPopUp",
                                    .sprite = "panel",
                                    .at = {0, -20},
                                    .size = {880, 500},
                                    .shown = false});
    Transform& b = board.transform();
    // Two stars on the title band, either side of the request.
    for (float x : {-350.0f, 350.0f}) {
        GameObject& star = kit::image(s, b,
                                      {.name = x < 0 ? "Coin_Pop_Up_Star_L" : "Coin_Pop_Up_Star_R",
                                       .sprite = "star",
                                       .at = {x, 186},
                                       .size = {70, 70}});
        part<Image>(star).raycast_target = false;
    }
    GameObject& ask = kit::element(s, b, {.name = "Coin_Pop_Up_Ask", .size = {880, 500}});
    kit::label(s, ask.transform(),
               {.name = "Coin_Pop_Up_Title",
                .text = "Tap the coins!",
                .at = {0, 186},
                .size = {600, 64},
                .font_size = 48});
    GameObject& hint = ui_hint(s, ask.transform(), "Tap_Coins_Hint", {0, -200}, "VoTapTheCoins");
    hint.set_active(true);  // shown with the board
    return board;
}

struct Counter {
    GameObject& pop;
    GameObject& next;
    Text& earned;
    Text& next_price;
};

// The third stage: the coins just earned are counted, then Next leads to the next level.
Counter counter(Scene& s, Transform& root, GameObject& mgr) {
    GameObject& pop = kit::image(s, root,
                                 {.name = "LevelComplete_CoinCounterPopUp",
                                  .sprite = "panel",
                                  .at = {0, -20},
                                  .size = {520, 380},
                                  .shown = false});
    pop.transform().set_local_scale({0, 0, 1});
    Transform& c = pop.transform();
    kit::label(s, c,
               {.name = "Counter_Title",
                .text = "Coins!",
                .at = {0, 140},
                .size = {400, 60},
                .font_size = 46});
    GameObject& coin = kit::image(
        s, c, {.name = "Counter_Coin", .sprite = "coin", .at = {-90, 30}, .size = {130, 130}});
    part<Image>(coin).raycast_target = false;
    Text& earned = part<Text>(kit::text(s, c,
                                        {.name = "EarnCoinText",
                                         .text = "0",
                                         .at = {70, 30},
                                         .size = {220, 110},
                                         .font_size = 90}));
    GameObject& next = kit::button(s, c,
                                   {.name = "Counter_Next_Btn",
                                    .sprite = "button_next",
                                    .at = {0, -150},
                                    .size = {160, 160},
                                    .target = &mgr,
                                    .call = "Next_Btn_"});
    next.transform().set_local_scale({0, 0, 1});
    auto& say = next.add_component<AudioSource>();
    say.clip = "VoNextLevel";
    say.play_on_awake = true;
    next.set_active(false);
    // What the next level costs, beside its button (hidden when it costs nothing).
    Text& price = price_tag(s, next.transform(),
                            {.tag = "Next_Price_Tag",
                             .coin = "Next_Price_Coin",
                             .text = "Panel_Next_Btn_Price_Text",
                             .at = {175, 0}});
    return {pop, next, earned, price};
}

LevelCompletePopUp level_complete_pop_up(Scene& s, GameObject& mgr) {
    GameObject& canvas =
        kit::canvas(s, {.name = "Level_Complete_Canvas", .order = kPopUpCanvasOrder});
    part<Canvas>(canvas).render_mode = RenderMode::screen_space_camera;
    GameObject& root = kit::layer(s, canvas.transform(), {.name = "Level_Complete_Pop_Up"});
    root.add_component<Image>().color = kShade;  // shades the table and keeps its taps away
    Transform& r = root.transform();

    // Children in this order: the handler opens the coins from the panel's first child, and
    // what comes later draws on top.
    complete_panel(s, r, root);
    GameObject& blocker = kit::layer(s, r, {.name = "Disable_Btn_Obj", .shown = false});
    blocker.add_component<Image>().color = kClear;
    GameObject& board = coin_board(s, r);
    Counter count = counter(s, r, mgr);
    kit::button(s, r,
                {.name = "Level_Home_Btn",
                 .sprite = "button_home",
                 .anchor = {0, 0},
                 .at = {100, 100},
                 .size = {130, 130},
                 .target = &mgr,
                 .call = "Home_Btn"});
    kit::button(s, r,
                {.name = "Level_Map_Btn",
                 .sprite = "button_map",
                 .anchor = {0, 0},
                 .at = {100, 250},
                 .size = {130, 130},
                 .target = &mgr,
                 .call = "Selection_Btn_"});

    auto& pops = root.add_component<PopUpHandler>();
    pops._DisableBtnObj = &blocker;
    pops._LevelComplete_CoinPopUp = &board;
    pops.LevelComplete_CoinCounterPopUp = &count.pop;
    pops._NextBtn = &count.next;
    // The sale: the burger hops, and once the coins have been seen going to the bar the big
    // coins come.
    AnimationClip sold;
    sold.name = "sold";
    sold.add(AnimatedProperty::scale, {{0, 1}, {0.15f, 1.15f}, {0.35f, 1}},
             "Level_Complete_Panel/Burger_Inst");
    sold.event(0.9f, "Active_LevelComplete_CoinPopUp");
    auto& sale = root.add_component<Animator>();
    sale.add_state("sold", sold);
    sale.set_enabled(false);

    // The counter's cheer and the puppy's yips are sound objects found by name.
    SoundHalper& voices = kit::add_sound_helper(s);
    Transform& v = voices.transform();
    for (const char* name : {"WelDonMy", "CelClapping"})
        kit::sound(s, {.name = name, .clip = name, .parent = &v});
    const std::array<const char*, 3> yips = {"PuppyYip", "PuppyYay", "PuppyGiggle"};
    for (int n = 1; n <= LevelCompleteManager::kCheers; ++n)
        kit::sound(s, {.name = "particle" + std::to_string(n),
                       .clip = yips[static_cast<std::size_t>(n - 1) % yips.size()],
                       .parent = &v,
                       .pitch = 0.9f + 0.1f * static_cast<float>((n - 1) / 3)});
    root.set_active(false);
    return {root, count.next_price, count.earned};
}

void build_burger_topping(Scene& s) {
    room::idle_help(s);
    // Above the delete button and the level-complete home button in that corner.
    room::home_exit(s, Vec2{90, 290});
    GameManager1& gm = GameManager1::Instance();
    kit::camera(s);
    kit::background(s, {.sprite = "kitchen_background"});
    kit::add_sound_manager(s);

    GameObject& mgr_obj = s.create("Burger_Topping_Main");
    auto& m = mgr_obj.add_component<Burger_Topping_Main>();
    mgr_obj.add_component<Burger_On_Level_Vise>();
    auto& check = mgr_obj.add_component<Next_Btn_Topping_Scene>();
    // In a food round the same Next finishes the burger as the round's dish.
    mgr_obj.add_component<Next_Btn_DontDestroy_Burger>();
    auto voice = [&](const char* clip) { return &kit::sound(s, {.clip = clip, .on = &mgr_obj}); };
    m.Click_1 = voice("ToppingClick1");
    m.Click_2 = voice("ToppingClick2");
    m.Click_3 = voice("ToppingClick3");
    m.vo_Select_Burger = voice("VoSelectBurger");
    m.Vo_Click_On_The_Burger = voice("VoClickOnTheBurger");
    Table t{s, m, mgr_obj};

    kit::sprite(s, {.name = "Board",
                    .sprite = "plate",
                    .at = kBurgerAt + Vec3{0, -0.25f, 0},
                    .scale = {1.3f, 1.3f, 1},
                    .order = 2});

    // The burger that is carried on: the bottom buns, the pieces, the top bun.
    GameObject& burger = s.create("All_Burger_Main_item");
    burger.transform().set_position(kBurgerAt);
    burger.add_component<Dont_Destroy_Script>();
    m.All_Burger = &burger;
    const std::array<Color, 5> bun_tints = {{{1, 1, 1, 1},
                                             {1, 0.95f, 0.85f, 1},
                                             {1, 0.85f, 0.6f, 1},
                                             {1, 0.9f, 0.9f, 1},
                                             {0.75f, 0.55f, 0.4f, 1}}};
    for (std::size_t i = 0; i < bun_tints.size(); ++i) {
        GameObject& b = kit::sprite(s, {.name = "Burger_Bottom_" + std::to_string(i + 1),
                                        .sprite = "burger_bun_bottom",
                                        .parent = &burger.transform(),
                                        .order = 5,
                                        .shown = false});
        part<SpriteRenderer>(b).color = bun_tints[i];
        m.Burger_Bottom.emplace_back(&b);
    }
    GameObject& hand = kit::hint(s, {.name = "Hand_Burger", .at = kBurgerAt + Vec3{1.2f, 2.6f, 0}});
    m.Hand_Burger = &hand;
    GameObject& top = kit::piece(s, {.name = "burger_top",
                                     .sprite = "burger_bun_top",
                                     .parent = &burger.transform(),
                                     .at = {0.25f, 8, 0},
                                     .box = {2.6f, 1.4f},
                                     .order = 400});
    auto& top_drag = top.add_component<Drag_Generic_Burger_Top>();
    top_drag.Hand_Burger = &hand;
    top_drag.min_x = -7;
    top_drag.max_x = 3;
    top_drag.min_y = -4;
    top_drag.max_y = 4;
    m.Burger_Top.emplace_back(&top);

    // The piece every tap copies: drawn over the burger, ignored by the pointer.
    GameObject& stamp = kit::sprite(
        s, {.name = "Stamp_Object", .sprite = topping_sprites()[0], .at = {0, 8, 0}, .order = 10});
    stamp.set_tag("first");
    stamp.layer = kIgnoreRaycastLayer;
    stamp.add_component<BoxCollider>().size = {1.0f, 0.4f, 1};
    auto& body = stamp.add_component<Rigidbody>();
    body.is_kinematic = true;
    body.use_gravity = false;
    stamp.set_active(false);
    m.Stamp_Object = &stamp;

    // The tap zone over the burger.
    GameObject& zone = s.create("Burger_Tap_Zone");
    zone.set_tag("topping");
    zone.transform().set_position(kBurgerAt + Vec3{0, 0.7f, 0});
    auto& zone_box = zone.add_component<BoxCollider>();
    zone_box.size = {3.4f, 2.6f, 2};
    zone_box.is_trigger = true;
    zone.add_component<Topping_Collider_Burger>();
    auto& stamps = zone.add_component<Stamp_generator>();
    stamps.stampe_object = &stamp;
    stamps.All_Burger = &burger;
    stamps.click_s = &kit::sound(s, {.clip = "ToppingPlace", .on = &zone});
    stamps.Dell_s = &kit::sound(s, {.clip = "ToppingDelete", .on = &zone});
    m.Burger_Press_Indication =
        &kit::hint(s, {.name = "Burger_Press_Indication", .at = kBurgerAt + Vec3{0.6f, 1.2f, 0}});

    // The previews of the chosen topping, top left.
    for (std::size_t i = 0; i < topping_sprites().size(); ++i) {
        m.Change_Sprite.emplace_back(
            &kit::sprite(s, {.name = "Change_Sprite_" + std::to_string(i + 1),
                             .sprite = topping_sprites()[i],
                             .at = {-6.9f, 3.6f, 0},
                             .scale = {0.6f, 0.6f, 1},
                             .order = 30,
                             .shown = false}));
    }

    // Pop-ups: the patty first, then every variant of the four ingredient grids.
    GameObject& meat = t.pop_up("Meat_Pop_Up");
    t.topping_button(1, {0, topping_row(0, 1), 0}, meat.transform(), "");
    t.ingredient_grid("Vegetable", 2, m.Vegetable_Grid);
    t.ingredient_grid("Cheese", 5, m.Cheese_Grid);
    t.ingredient_grid("Ketchup", 8, m.Ketchup_Grid);
    t.ingredient_grid("Capsicum", 11, m.Capsicum_Grid);
    m.Full_Topping_Grid = &t.categories("Full_Topping_Grid", true);
    m.Without_Meat_Topping_Grid = &t.categories("Without_Meat_Topping_Grid", false);

    // The screen: the bun grid, the buttons and the level's labels.
    Transform& ui = kit::canvas(s).transform();
    bool grid_in_view = gm._G_Order_Mode != 1 && gm._G_Level_Scene != 1;
    GameObject& grid = kit::image(s, ui,
                                  {.name = "Burger_Grid",
                                   .sprite = "panel",
                                   .anchor = {0.8f, 0.5f},
                                   .at = {grid_in_view ? 0.0f : 700.0f, -40},
                                   .size = {230, 610}});
    part<Image>(grid).raycast_target = false;
    // The bun buttons are the grid's first children, in order, so the pressed one is found
    // by its number; each shows the bun an order names.
    const std::vector<std::string>& buns = ingredients::buns();
    for (int i = 0; i < static_cast<int>(buns.size()); ++i) {
        kit::button(s, grid.transform(),
                    {.name = "Bun_Btn_" + std::to_string(i + 1),
                     .sprite = buns[static_cast<std::size_t>(i)],
                     .at = {0, 232.0f - 116.0f * static_cast<float>(i)},
                     .size = {180, 100},
                     .target = &mgr_obj,
                     .call = "Burger_Btn",
                     .arg = i + 1});
    }
    m.Burger_Grid = &grid;

    // The buttons that wait beyond the right edge until the table brings them in.
    auto off_right = [&](const char* name, const char* sprite, float size,
                         const char* call) -> GameObject& {
        return kit::button(s, ui,
                           {.name = name,
                            .sprite = sprite,
                            .anchor = {1, 0},
                            .at = {1000, 110},
                            .size = {size, size},
                            .pivot = {1, 0.5f},
                            .target = &mgr_obj,
                            .call = call});
    };
    m.Next_Btn_1 = &off_right("Next_Btn_1", "button_next", 150, "_Next_Btn_1");
    GameObject& ok = off_right("Ok_Btn", "button_yes", 150, "Ok_Btn_Topping");
    m.Ok_Btn = &ok;
    stamps.Ok_Btn = &ok;
    // Next leads to the order check, which takes the burger from here.
    m.Next_Btn = &off_right("Next_Btn", "button_next", 170, "Next_Btn_Pop_Up");
    m.Del_Btn = &kit::button(s, ui,
                             {.name = "Del_Btn",
                              .sprite = "button_retry",
                              .anchor = {0, 0},
                              .at = {110, 110},
                              .size = {130, 130},
                              .shown = false,
                              .target = &zone,
                              .call = "RemoveLastItem"});

    m.Level_No_Text = &part<Text>(kit::text(s, ui,
                                            {.name = "Level_No_Text",
                                             .anchor = {0.5f, 1},
                                             .at = {0, -70},
                                             .size = {420, 80},
                                             .font_size = 48}));
    // The level's banner, once for each level entered from the hub or a map.
    mgr_obj.add_component<Level_Text_Show>().Level_No_Text = m.Level_No_Text;
    // What this level's burger sells for, under the star bar.
    m.Sell_Price_Text = &price_tag(s, ui,
                                   {.tag = "Sell_Price_Tag",
                                    .coin = "Sell_Price_Coin",
                                    .text = "Sell_Price_Text",
                                    .anchor = {0, 1},
                                    .at = {150, -150},
                                    .shown = gm._G_Level_Scene == 1});
    LevelCompletePopUp done = level_complete_pop_up(s, mgr_obj);
    m.Level_Complete_Pop_Up = &done.root;
    m.Panel_Next_Btn_Price_Text = &done.next_price;
    check.Need_Coins_s = &kit::sound(s, {.clip = "VoNeedCoins", .on = &mgr_obj});
    CoinBar bar = add_coin_bar(s);
    bar.handler->_EarnCoinText = &done.earned;
    // Over everything: the way on to packing, the level map or home.
    check.Loading_Panel = &add_loading_panel(s, ui).game_object();
}

}  // namespace

SNACK_SCENE("6_Burger_Topping", build_burger_topping);
