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
#include "game/scenes/kit/scene_kit.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/shell/menus/MianScene_script.h"

namespace {

using namespace engine;
using namespace game;

// Five ingredient sprites stacked on a board, named as the order maker expects.
std::array<SpriteRenderer*, 5> ingredient_column(Scene& s, GameObject& board,
                                                 const std::array<std::string, 5>& names,
                                                 int order) {
    std::array<SpriteRenderer*, 5> out{};
    for (std::size_t i = 0; i < 5; ++i) {
        // The board's rows are 0.68 units apart about its centre; a bun is taller than a layer.
        out[i] = &kit::sprite(s, names[i], "", {0, 1.36f - 0.68f * static_cast<float>(i), 0},
                              &board.transform(), order);
        float scale = i == 0 ? 0.6f : 1.0f;
        out[i]->game_object().transform().set_local_scale({scale, scale, 1});
    }
    return out;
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

void build_order_scene(Scene& s) {
    kit::camera(s, 5, {0.98f, 0.9f, 0.75f, 1});
    kit::background(s, "kitchen_background");

    // The order maker comes first: the order must be drawn before the manager records it.
    auto& maker = s.create("Order_Maker").add_component<Random_Order_Generated>();
    maker.Burger_Change = ingredients::buns();
    maker.Vegetable_Change = ingredients::vegetables();
    maker.Cheese_Change = ingredients::cheeses();
    maker.Souce_Change = ingredients::sauces();
    maker.Capsicum_Change = ingredients::capsicums();

    using Display = engine::Ref<SpriteRenderer> Random_Order_Generated::*;
    using Column = std::array<Display, 5>;
    // A board of five ingredient sprites, each named after (and wired to) the maker's field.
    auto column = [&](GameObject& on, const std::array<std::string, 5>& names, const Column& fields,
                      int order) {
        auto sprites = ingredient_column(s, on, names, order);
        for (std::size_t i = 0; i < 5; ++i)
            maker.*fields[i] = sprites[i];
    };
    auto board_at = [&](const char* name, float x) -> GameObject& {
        GameObject& b = kit::sprite(s, name, "order_board", {x, 0.2f, 0}).game_object();
        b.add_component<BoxCollider2D>().set_size({3.6f, 4.6f});
        return b;
    };
    using R = Random_Order_Generated;
    GameObject& board = board_at("Pop_All_Item", -4.6f);
    column(board, {"Burger", "Vegetable", "Cheese", "Souce", "Capsicum"},
           {&R::Burger, &R::Vegetable, &R::Cheese, &R::Souce, &R::Capsicum}, 2);
    GameObject& board_r = board_at("Pop_All_Item_R", 4.6f);
    column(board_r, {"Burger_R", "Vegetable_R", "Cheese_R", "Souce_R", "Capsicum_R"},
           {&R::Burger_R, &R::Vegetable_R, &R::Cheese_R, &R::Souce_R, &R::Capsicum_R}, 2);
    GameObject& page =
        kit::sprite(s, "orderPage", "order_page", {0, 0.2f, 0}, nullptr, 5).game_object();
    page.transform().set_local_scale({0, 0, 1});
    column(page, {"burger_p", "vagitable_p", "chesse_p", "souce_p", "capsicum_p"},
           {&R::burger_p, &R::vagitable_p, &R::chesse_p, &R::souce_p, &R::capsicum_p}, 6);
    auto& page_anim = page.add_component<Animator>();
    page_anim.add_state("show", page_up());
    page_anim.set_enabled(false);

    GameObject& controller = s.create("Donut_Controller");
    controller.add_component<Donut_Controller_Comparison_Kv>();

    GameObject& hub = s.create("Hub");
    auto& hub_script = hub.add_component<MianScene_script>();
    hub_script.Level_To_Load = {"6_Burger_Topping"};
    GameObject& hint =
        kit::sprite(s, "indicater", "hint_hand", {1.4f, -2.2f, 0}, nullptr, 8).game_object();
    hub_script.indicater = &hint;

    // The telephone rings until it is answered.
    GameObject& phone =
        kit::sprite(s, "Telephone", "telephone", {0, -2.6f, 0}, nullptr, 4).game_object();
    phone.add_component<BoxCollider2D>().set_size({2.2f, 2.0f});
    phone.add_component<Animator>().add_state("ring", ringing());
    auto& ring = phone.add_component<AudioSource>();
    ring.clip = "Ring";
    ring.loop = true;
    ring.play_on_awake = true;
    GameObject& waves =
        kit::sprite(s, "Sound_Layer", "sound_waves", {0, -1.3f, 0}, nullptr, 4).game_object();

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
    auto& button = phone.add_component<ToolkitButton>();
    button.target = &ctrl;
    button.press_message = "Telephone_func";

    Canvas& ui = kit::canvas(s);
    GameObject& level = kit::button(s, "LeveL_Mbl", ui.transform(), "button_play",
                                    {{1, 0}, {-110, 110}, {150, 150}}, &ctrl, "Play_scene")
                            .game_object();
    order.LeveL_Mbl = &level;
    kit::button(s, "Hidden_Btn", ui.transform(), "", {{0, 1}, {60, -60}, {100, 100}}, &ctrl,
                "Hidden_Btn_F")
        .game_object()
        .get_component<Image>()
        ->color = {1, 1, 1, 0};

    add_coin_bar(s);

    // The loading panel that leads on to the kitchen (hidden until the order is taken).
    order.Loading_Panel = &add_loading_panel(s, ui.transform()).game_object();
}

}  // namespace

SNACK_SCENE("Order_Scene", build_order_scene);
