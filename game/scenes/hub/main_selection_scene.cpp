// The food selection: three dish cards on the kitchen counter and the bar of food rounds
// made so far. Whichever dish is picked first, the round goes through all three.
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/shell/menus/Home_Btn.h"
#include "game/shell/menus/Main_Selection.h"

namespace {

using engine::Transform;
using game::kit::Place;

void dish_cards(engine::Scene& s, Transform& canvas, engine::GameObject& selection) {
    struct Card {
        const char* name;
        const char* sprite;
        const char* operation;
        const char* caption;
        float x;
    };
    for (const Card& c : {Card{"Burger_Btn", "card_burger", "Burger_Btn", "Burger", -360},
                          Card{"Fries_Btn", "card_fries", "Fries_Btn", "Fries", 0},
                          Card{"Juice_Btn", "card_drink", "Juice_Btn", "Drink", 360}}) {
        game::kit::button(s, c.name, canvas, c.sprite, {{0.5f, 0.5f}, {c.x, 25}, {250, 287}},
                          &selection, c.operation);
        game::parts::label(s, std::string(c.name) + "_Label", canvas, c.caption,
                           {{0.5f, 0.5f}, {c.x, -150}, {250, 50}}, 36);
    }
}

// The bar and a burger that fill up together as food rounds are completed.
void progress(engine::Scene& s, Transform& canvas, game::Main_Selection& selection) {
    Place bar{{0.5f, 0}, {40, 104}, {600, 75}};
    game::kit::image(s, "Loading_Bar_Back", canvas, "bar_back", bar);
    auto& front = game::kit::image(s, "Loading_Bar_Front_Image", canvas, "bar_fill", bar);
    front.fill_method = engine::FillMethod::horizontal;
    game::kit::image(s, "Loading_Bar_Star", canvas, "star", {{0.5f, 0}, {350, 108}, {96, 96}});

    Place burger{{0.5f, 0}, {-330, 108}, {120, 108}};
    auto& shadow = game::kit::image(s, "Burger_Shadow", canvas, "icon_burger", burger);
    shadow.color = {0.35f, 0.2f, 0.1f, 0.35f};
    auto& fill = game::kit::image(s, "Burger_Fill", canvas, "icon_burger", burger);
    fill.fill_method = engine::FillMethod::vertical;

    selection.Burger_Fill = &fill;
    selection.Loading_Bar_Front_Image = &front;
}

void build_main_selection(engine::Scene& s) {
    game::kit::camera(s, 5, {0.65f, 0.9f, 0.84f, 1});
    // Raised, so the counter holds the captions and the bar clear of the advert banner.
    game::parts::backdrop(s, "selection_background", 1.1f).transform().set_position({0, 0.8f, 5});
    // The welcome coins fly in from the middle of the counter.
    engine::GameObject& selection = s.create("Main_Selection");
    selection.transform().set_position({0, -1, 0});
    auto& script = selection.add_component<game::Main_Selection>();

    Transform& canvas = game::kit::canvas(s).transform();
    game::parts::title(s, canvas, "Pick a snack!");
    dish_cards(s, canvas, selection);
    progress(s, canvas, script);

    // Below the wallet's skill bar, which takes the top left corner.
    auto& home =
        game::kit::button(s, "Home_Btn", canvas, "button_home", {{0, 1}, {72, -170}, {104, 104}});
    home.game_object().add_component<game::Home_Btn>();
    home.bind(home.game_object(), "_Home_Main");

    // The wallet the five welcome coins fly into.
    game::add_coin_bar(s);
}

}  // namespace

SNACK_SCENE("Main_Selection", build_main_selection);
