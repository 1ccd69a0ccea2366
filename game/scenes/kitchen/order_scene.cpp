// The order scene: a kitchen wall with the ringing telephone; answering it brings up the
// order page with a random burger, then the loading screen leads to the machine selection.

#include "engine/audio/audio_source.h"
#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/toolkit_button.h"
#include "game/kitchen/orders/Donut_Controller_Comparison_Kv.h"
#include "game/kitchen/orders/Order_Generate_Main_Kv.h"
#include "game/kitchen/orders/Random_Order_Generated.h"
#include "game/kitchen/orders/ingredients.h"
#include "game/scenes/kit/coin_bar.h"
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

using R = Random_Order_Generated;
using Display = engine::Ref<SpriteRenderer> R::*;

// A board's five rows, bun first, each named after (and wired to) the order maker's field.
struct Rows {
    std::array<const char*, 5> names;
    std::array<Display, 5> fields;
};
constexpr Rows kBoard{{"Burger", "Vegetable", "Cheese", "Souce", "Capsicum"},
                      {&R::Burger, &R::Vegetable, &R::Cheese, &R::Souce, &R::Capsicum}};
constexpr Rows kBoardR{{"Burger_R", "Vegetable_R", "Cheese_R", "Souce_R", "Capsicum_R"},
                       {&R::Burger_R, &R::Vegetable_R, &R::Cheese_R, &R::Souce_R, &R::Capsicum_R}};
constexpr Rows kPage{{"burger_p", "vagitable_p", "chesse_p", "souce_p", "capsicum_p"},
                     {&R::burger_p, &R::vagitable_p, &R::chesse_p, &R::souce_p, &R::capsicum_p}};

// Five ingredient sprites stacked on a board; the maker gives them their pictures.
void ingredient_column(Scene& s, R& maker, GameObject& board, const Rows& rows, int order) {
    for (std::size_t i = 0; i < 5; ++i) {
        // The board's rows are 0.68 units apart about its centre; a bun is taller than a layer.
        float scale = i == 0 ? 0.6f : 1.0f;
        GameObject& row = kit::sprite(s, {.name = rows.names[i],
                                          .parent = &board.transform(),
                                          .at = {0, 1.36f - 0.68f * static_cast<float>(i), 0},
                                          .scale = {scale, scale, 1},
                                          .order = order});
        maker.*rows.fields[i] = &part<SpriteRenderer>(row);
    }
}

AnimationClip ringing() {
    AnimationClip c;
    c.name = "ring";
    c.loop = true;
    c.add(AnimatedProperty::rotation_z,
          {{0, 0}, {0.1f, 8}, {0.2f, 0}, {0.3f, -8}, {0.4f, 0}, {1.0f, 0}});
    return c;
}

AnimationClip page_up() {
    AnimationClip c;
    c.name = "show";
    c.add(AnimatedProperty::scale, {{0, 0}, {0.35f, 1.1f}, {0.5f, 1}});
    return c;
}

// The check pop-up travels with the order to the topping table, where the burger is held
// against it: the ordered items in a column, a tick or a cross beside each, the marks below.
// Its rows are bun, vegetable, cheese, sauce, capsicum; the ticks and crosses are kept in the
// check's own order (bun, vegetable, cheese, capsicum, sauce), so the last two swap rows.
void check_pop_up(Scene& s, Donut_Controller_Comparison_Kv& orders) {
    constexpr std::array<int, 5> kMarkRow = {0, 1, 2, 4, 3};
    constexpr float kRowGap = 0.78f;
    GameObject& pop = kit::sprite(s, {.name = "Compare_Pop_Up",
                                      .sprite = "order_page",
                                      .parent = &orders.transform(),
                                      .at = {4.4f, 0.1f, 0},
                                      .scale = {1.05f, 1.05f, 1},
                                      .order = 300});
    auto row_y = [&](int row) { return 1.6f - kRowGap * static_cast<float>(row); };
    for (int i = 0; i < 5; ++i) {
        float scale = i == 0 ? 0.6f : 1.0f;
        orders.Compare_Pop_Up_Items[static_cast<std::size_t>(i)] =
            &part<SpriteRenderer>(kit::sprite(s, {.name = "Compare_Item_" + std::to_string(i + 1),
                                                  .parent = &pop.transform(),
                                                  .at = {-0.35f, row_y(i), 0},
                                                  .scale = {scale, scale, 1},
                                                  .order = 301}));
    }
    for (int slot = 0; slot < 5; ++slot) {
        Vec3 at{1.05f, row_y(kMarkRow[static_cast<std::size_t>(slot)]), 0};
        std::string n = std::to_string(slot + 1);
        auto mark = [&](const char* name, const char* sprite) {
            return &kit::sprite(s, {.name = name + n,
                                    .sprite = sprite,
                                    .parent = &pop.transform(),
                                    .at = at,
                                    .order = 302,
                                    .shown = false});
        };
        orders.Tick[static_cast<std::size_t>(slot)] = mark("Tick_", "check_tick");
        orders.Cross[static_cast<std::size_t>(slot)] = mark("Cross_", "check_cross");
    }
    auto& marks = part<TextMesh>(kit::text_mesh(s, {.name = "No_Text",
                                                    .text = "0",
                                                    .parent = &pop.transform(),
                                                    .at = {0, -2.35f, 0},
                                                    .size = 0.9f}));
    marks.sorting_order = 303;
    marks.color = {0.25f, 0.13f, 0.05f, 1};
    orders.No_Text = &marks;
    pop.set_active(false);
    orders.Compare_Pop_Up = &pop;
}

void build_order_scene(Scene& s) {
    room::idle_help(s);
    room::home_exit(s);
    kit::camera(s, {.background = {0.98f, 0.9f, 0.75f, 1}});
    kit::background(s, {.sprite = "kitchen_background"});

    // The order maker comes first: the order must be drawn before the manager records it.
    auto& maker = s.create("Order_Maker").add_component<Random_Order_Generated>();
    maker.Burger_Change = ingredients::buns();
    maker.Vegetable_Change = ingredients::vegetables();
    maker.Cheese_Change = ingredients::cheeses();
    maker.Souce_Change = ingredients::sauces();
    maker.Capsicum_Change = ingredients::capsicums();

    auto board_at = [&](const char* name, float x) -> GameObject& {
        GameObject& b = kit::sprite(s, {.name = name, .sprite = "order_board", .at = {x, 0.2f, 0}});
        b.add_component<BoxCollider2D>().set_size({3.6f, 4.6f});
        return b;
    };
    GameObject& board = board_at("Pop_All_Item", -4.6f);
    ingredient_column(s, maker, board, kBoard, 2);
    GameObject& board_r = board_at("Pop_All_Item_R", 4.6f);
    ingredient_column(s, maker, board_r, kBoardR, 2);
    GameObject& page = kit::sprite(s, {.name = "orderPage",
                                       .sprite = "order_page",
                                       .at = {0, 0.2f, 0},
                                       .scale = {0, 0, 1},
                                       .order = 5});
    ingredient_column(s, maker, page, kPage, 6);
    auto& page_anim = page.add_component<Animator>();
    page_anim.add_state("show", page_up());
    page_anim.set_enabled(false);

    GameObject& controller = s.create("Donut_Controller");
    auto& orders = controller.add_component<Donut_Controller_Comparison_Kv>();
    check_pop_up(s, orders);
    // The verdicts the stars panel sings at the end of the run travel with the order.
    orders.good =
        &kit::sound(s, {.name = "Vo_good", .clip = "Vo_good", .parent = &controller.transform()});
    orders.better = &kit::sound(
        s, {.name = "Vo_better", .clip = "Vo_better", .parent = &controller.transform()});
    orders.best =
        &kit::sound(s, {.name = "Vo_best", .clip = "Vo_best", .parent = &controller.transform()});

    // The telephone rings until it is answered.
    GameObject& phone = kit::sprite(
        s, {.name = "Telephone", .sprite = "telephone", .at = {0, -2.6f, 0}, .order = 4});
    phone.add_component<BoxCollider2D>().set_size({2.2f, 2.0f});
    phone.add_component<Animator>().add_state("ring", ringing());
    auto& ring = phone.add_component<AudioSource>();
    ring.clip = "Ring";
    ring.loop = true;
    ring.play_on_awake = true;
    GameObject& waves = kit::sprite(
        s, {.name = "Sound_Layer", .sprite = "sound_waves", .at = {0, -1.3f, 0}, .order = 4});

    GameObject& ctrl = s.create("Order_Controller");
    ctrl.add_component<AudioSource>().clip = "PhoneAnswer";
    auto& order = ctrl.add_component<Order_Generate_Main_Kv>();
    order.Donut_Controller = &controller;
    order.Pop_All_Item = &board;
    order.Pop_All_Item_R = &board_r;
    order.Telephone = &phone;
    order.Telephone_s = &ring;
    order.orderPage = &page;
    order.Sound_Layer = &waves;
    order.indicater = &kit::sprite(
        s, {.name = "indicater", .sprite = "hint_hand", .at = {1.4f, -2.2f, 0}, .order = 8});
    kit::touch(phone, {.target = &ctrl, .press = "Telephone_func"});

    GameObject& ui = kit::canvas(s);
    order.LeveL_Mbl = &kit::button(s, ui.transform(),
                                   {.name = "LeveL_Mbl",
                                    .sprite = "button_play",
                                    .anchor = {1, 0},
                                    .at = {-110, 110},
                                    .size = {150, 150},
                                    .target = &ctrl,
                                    .call = "Play_scene"});
    GameObject& hidden = kit::button(s, ui.transform(),
                                     {.name = "Hidden_Btn",
                                      .anchor = {0, 1},
                                      .at = {60, -60},
                                      .size = {100, 100},
                                      .target = &ctrl,
                                      .call = "Hidden_Btn_F"});
    part<Image>(hidden).color = {1, 1, 1, 0};

    add_coin_bar(s);

    // The loading panel that leads on to the kitchen (hidden until the order is taken).
    LoadingHandeler_Zr& loading = add_loading_panel(s, ui.transform());
    order.Loading_Panel = &loading.game_object();
}

}  // namespace

SNACK_SCENE("Order_Scene", build_order_scene);
