// The topping table: a bottom bun is picked from the bun grid (or set by the level), the
// category buttons open the ingredient pop-ups, a topping button chooses what the next taps
// on the burger drop, OK brings the top bun down, and Next hands the burger to the order check.
// The burger itself ("All_Burger_Main_item", top bun "burger_top") is kept for later scenes.

#include <array>
#include <string>

#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics3d.h"
#include "engine/ui/toolkit_button.h"
#include "game/interaction/Drag_Generic_Burger_Top.h"
#include "game/kitchen/orders/ingredients.h"
#include "game/kitchen/topping/Burger_On_Level_Vise.h"
#include "game/kitchen/topping/Burger_Topping_Main.h"
#include "game/kitchen/topping/Jelly_Effect_Topping_Items.h"
#include "game/kitchen/topping/Stamp_generator.h"
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/station_parts.h"
#include "game/shell/session/Dont_Destroy_Script.h"
#include "game/shell/session/GameManager1.h"

namespace {

using namespace engine;
using namespace game;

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

// Which of a category's three toppings each grid variant offers (0 is the full grid).
constexpr std::array<std::array<bool, 3>, 5> kVariantItems = {{{true, true, true},
                                                               {true, false, false},
                                                               {true, true, false},
                                                               {false, true, true},
                                                               {false, false, true}}};

// The category column pops up to its resting size `size`.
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
    GameObject& tk_button(const std::string& name, const std::string& sprite, Vec3 at,
                          Transform* parent, int order, const std::string& message,
                          std::optional<int> item) {
        GameObject& o = kit::sprite(s, name, sprite, at, parent, order).game_object();
        auto& box = o.add_component<BoxCollider2D>();
        box.set_size(o.get_component<SpriteRenderer>()->size());
        auto& b = o.add_component<ToolkitButton>();
        b.target = &mgr;
        b.press_message = message;
        b.item_number = item;
        return o;
    }

    // A glow behind a button, first child of it.
    GameObject& glow(const std::string& name, Transform& button, int order) {
        auto& g = kit::sprite(s, name, "particle", {0, 0, 0}, &button, order);
        g.color = {1, 0.93f, 0.35f, 0.85f};
        g.game_object().transform().set_local_scale({8, 5, 1});
        return g.game_object();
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
        GameObject& b = tk_button("Topping_Btn_" + n + tag,
                                  topping_sprites()[static_cast<std::size_t>(number - 1)],
                                  {0, 0, 0}, &parent.transform(), 52, "Change_Sprite_Btn", number);
        b.transform().set_local_scale({0.85f, 0.85f, 1});
        GameObject& g = glow("Btn_Glow_" + n + tag, b.transform(), 51);
        g.set_active(false);
        m.Btn_Parent.emplace_back(&parent);
        m.Btn_Glow.emplace_back(&g);
    }

    GameObject& pop_up(const std::string& name) {
        GameObject& p = kit::sprite(s, name, "panel", kPopUpAt, nullptr, 50).game_object();
        p.transform().set_local_scale({0.62f, 0.72f, 1});
        p.set_active(false);
        m.All_Pop_Ups.emplace_back(&p);
        return p;
    }

    // The five variants of one ingredient grid, each a pop-up of its own.
    void ingredient_grid(const std::string& name, int first, Burger_Topping_Main::Objs& grid) {
        for (std::size_t v = 0; v < kVariantItems.size(); ++v) {
            std::string tag = "_" + name + "_" + std::to_string(v);
            GameObject& p = pop_up(name + "_Grid_" + std::to_string(v));
            float y = 1.6f;
            for (int i = 0; i < 3; ++i) {
                if (!kVariantItems[v][static_cast<std::size_t>(i)]) continue;
                topping_button(first + i, {0, y, 0}, p.transform(), tag);
                y -= 1.6f;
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
            GameObject& b = tk_button(n, c.bg, {0, y, 0}, &grid.transform(), 60, c.message, c.item);
            GameObject& g = glow(n + "_Glow", b.transform(), 59);
            kit::sprite(s, n + "_Icon", c.icon, {0, 0.05f, 0}, &b.transform(), 61)
                .game_object()
                .transform()
                .set_local_scale({0.8f, 0.8f, 1});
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

RectTransform& off_right(RectTransform& r, float y) {
    r.pivot = {1, 0.5f};
    r.anchored_position = {1000, y};
    return r;
}

void build_burger_topping(Scene& s) {
    GameManager1& gm = GameManager1::Instance();
    kit::camera(s, 5);
    kit::background(s, "kitchen_background");
    kit::add_sound_manager(s);

    GameObject& mgr_obj = s.create("Burger_Topping_Main");
    auto& m = mgr_obj.add_component<Burger_Topping_Main>();
    mgr_obj.add_component<Burger_On_Level_Vise>();
    m.Click_1 = &parts::source(mgr_obj, "ToppingClick1");
    m.Click_2 = &parts::source(mgr_obj, "ToppingClick2");
    m.Click_3 = &parts::source(mgr_obj, "ToppingClick3");
    m.vo_Select_Burger = &parts::source(mgr_obj, "VoSelectBurger");
    m.Vo_Click_On_The_Burger = &parts::source(mgr_obj, "VoClickOnTheBurger");
    Table t{s, m, mgr_obj};

    kit::sprite(s, "Board", "plate", kBurgerAt + Vec3{0, -0.25f, 0}, nullptr, 2)
        .game_object()
        .transform()
        .set_local_scale({1.3f, 1.3f, 1});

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
        auto& b = kit::sprite(s, "Burger_Bottom_" + std::to_string(i + 1), "burger_bun_bottom",
                              {0, 0, 0}, &burger.transform(), 5);
        b.color = bun_tints[i];
        b.game_object().set_active(false);
        m.Burger_Bottom.emplace_back(&b.game_object());
    }
    GameObject& hand = parts::hint(s, "Hand_Burger", kBurgerAt + Vec3{1.2f, 2.6f, 0}, false);
    m.Hand_Burger = &hand;
    GameObject& top = parts::piece(s, "burger_top", "burger_bun_top", {0.25f, 8, 0}, {2.6f, 1.4f},
                                   400, &burger.transform());
    auto& top_drag = top.add_component<Drag_Generic_Burger_Top>();
    top_drag.Hand_Burger = &hand;
    top_drag.min_x = -7;
    top_drag.max_x = 3;
    top_drag.min_y = -4;
    top_drag.max_y = 4;
    m.Burger_Top.emplace_back(&top);

    // The piece every tap copies: drawn over the burger, ignored by the pointer.
    GameObject& stamp =
        kit::sprite(s, "Stamp_Object", topping_sprites()[0], {0, 8, 0}, nullptr, 10).game_object();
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
    stamps.click_s = &parts::source(zone, "ToppingPlace");
    stamps.Dell_s = &parts::source(zone, "ToppingDelete");
    m.Burger_Press_Indication =
        &parts::hint(s, "Burger_Press_Indication", kBurgerAt + Vec3{0.6f, 1.2f, 0}, false);

    // The previews of the chosen topping, top left.
    for (std::size_t i = 0; i < topping_sprites().size(); ++i) {
        GameObject& p = kit::sprite(s, "Change_Sprite_" + std::to_string(i + 1),
                                    topping_sprites()[i], {-6.9f, 3.6f, 0}, nullptr, 30)
                            .game_object();
        p.transform().set_local_scale({0.6f, 0.6f, 1});
        p.set_active(false);
        m.Change_Sprite.emplace_back(&p);
    }

    // Pop-ups: the patty first, then every variant of the four ingredient grids.
    GameObject& meat = t.pop_up("Meat_Pop_Up");
    t.topping_button(1, {0, 0, 0}, meat.transform(), "");
    t.ingredient_grid("Vegetable", 2, m.Vegetable_Grid);
    t.ingredient_grid("Cheese", 5, m.Cheese_Grid);
    t.ingredient_grid("Ketchup", 8, m.Ketchup_Grid);
    t.ingredient_grid("Capsicum", 11, m.Capsicum_Grid);
    m.Full_Topping_Grid = &t.categories("Full_Topping_Grid", true);
    m.Without_Meat_Topping_Grid = &t.categories("Without_Meat_Topping_Grid", false);

    // The screen: the bun grid, the buttons and the level's labels.
    Canvas& ui = kit::canvas(s);
    bool grid_in_view = gm._G_Order_Mode != 1 && gm._G_Level_Scene != 1;
    Image& grid_back = kit::image(s, "Burger_Grid", ui.transform(), "panel",
                                  {{0.8f, 0.5f}, {grid_in_view ? 0.0f : 700.0f, 0}, {230, 660}});
    grid_back.raycast_target = false;
    auto& grid = *grid_back.game_object().get_component<RectTransform>();
    const std::array<std::string, 5> bun_pictures = {ingredients::buns()[0], ingredients::buns()[1],
                                                     ingredients::buns()[2], "burger_bun_top",
                                                     "bun_wholewheat"};
    // The bun buttons are the grid's first children, in order, so the pressed one is found
    // by its number.
    for (int i = 0; i < 5; ++i) {
        kit::button(s, "Bun_Btn_" + std::to_string(i + 1), grid.transform(),
                    bun_pictures[static_cast<std::size_t>(i)],
                    {{0.5f, 0.5f}, {0, 250.0f - 125.0f * static_cast<float>(i)}, {180, 90}},
                    &mgr_obj, "Burger_Btn", i + 1);
    }
    m.Burger_Grid = &grid.game_object();

    auto& next1 = kit::button(s, "Next_Btn_1", ui.transform(), "button_next",
                              {{1, 0}, {0, 110}, {150, 150}}, &mgr_obj, "_Next_Btn_1");
    off_right(*next1.game_object().get_component<RectTransform>(), 110);
    m.Next_Btn_1 = &next1.game_object();
    auto& ok = kit::button(s, "Ok_Btn", ui.transform(), "button_yes",
                           {{1, 0}, {0, 110}, {150, 150}}, &mgr_obj, "Ok_Btn_Topping");
    off_right(*ok.game_object().get_component<RectTransform>(), 110);
    m.Ok_Btn = &ok.game_object();
    stamps.Ok_Btn = &ok.game_object();
    // Next leads to the order check, which takes the burger from here.
    auto& next = kit::button(s, "Next_Btn", ui.transform(), "button_next",
                             {{1, 0}, {0, 110}, {170, 170}}, &mgr_obj, "Next_Btn_Pop_Up");
    off_right(*next.game_object().get_component<RectTransform>(), 110);
    m.Next_Btn = &next.game_object();
    auto& del = kit::button(s, "Del_Btn", ui.transform(), "button_retry",
                            {{0, 0}, {110, 110}, {130, 130}}, &zone, "RemoveLastItem");
    del.game_object().set_active(false);
    m.Del_Btn = &del.game_object();

    m.Level_No_Text =
        &kit::text(s, "Level_No_Text", ui.transform(), "", {{0.5f, 1}, {0, -70}, {420, 80}}, 48);
    m.Sell_Price_Text =
        &kit::text(s, "Sell_Price_Text", ui.transform(), "", {{0, 1}, {330, -60}, {160, 60}}, 36);
    GameObject& done = kit::image(s, "Level_Complete_Pop_Up", ui.transform(), "panel",
                                  {{0.5f, 0.5f}, {}, {520, 390}})
                           .game_object();
    m.Panel_Next_Btn_Price_Text = &kit::text(s, "Panel_Next_Btn_Price_Text", done.transform(), "",
                                             {{0.5f, 0.3f}, {}, {200, 60}}, 40);
    done.set_active(false);
    m.Level_Complete_Pop_Up = &done;
    add_coin_bar(s);
}

}  // namespace

SNACK_SCENE("6_Burger_Topping", build_burger_topping);
