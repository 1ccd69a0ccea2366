// The food selection: three dish cards on the kitchen counter and the bar of food rounds
// made so far. Whichever dish is picked first, the round goes through all three.
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/menus/Home_Btn.h"
#include "game/shell/menus/Main_Selection.h"

namespace {

using namespace engine;
using namespace game;
using game::kit::part;

struct Card {
    const char* name;
    const char* sprite;
    const char* operation;
    const char* caption;
    float x;
};
constexpr Card kCards[] = {{"Burger_Btn", "card_burger", "Burger_Btn", "Burger", -360},
                           {"Fries_Btn", "card_fries", "Fries_Btn", "Fries", 0},
                           {"Juice_Btn", "card_drink", "Juice_Btn", "Drink", 360}};

void dish_cards(Scene& s, Transform& canvas, GameObject& selection) {
    for (const Card& c : kCards) {
        kit::button(s, canvas,
                    {.name = c.name,
                     .sprite = c.sprite,
                     .at = {c.x, 25},
                     .size = {250, 287},
                     .target = &selection,
                     .call = c.operation});
        kit::label(s, canvas,
                   {.name = std::string(c.name) + "_Label",
                    .text = c.caption,
                    .at = {c.x, -150},
                    .size = {250, 50}});
    }
}

// The bar and a burger that fill up together as food rounds are completed.
void progress(Scene& s, Transform& canvas, Main_Selection& selection) {
    constexpr Vec2 kBottom{0.5f, 0};
    constexpr Vec2 kBarAt{40, 104};
    constexpr Vec2 kBarSize{600, 75};
    kit::image(s, canvas,
               {.name = "Loading_Bar_Back",
                .sprite = "bar_back",
                .anchor = kBottom,
                .at = kBarAt,
                .size = kBarSize});
    auto& front = part<Image>(kit::image(s, canvas,
                                         {.name = "Loading_Bar_Front_Image",
                                          .sprite = "bar_fill",
                                          .anchor = kBottom,
                                          .at = kBarAt,
                                          .size = kBarSize}));
    front.fill_method = FillMethod::horizontal;
    kit::image(s, canvas,
               {.name = "Loading_Bar_Star",
                .sprite = "star",
                .anchor = kBottom,
                .at = {350, 108},
                .size = {96, 96}});

    constexpr Vec2 kBurgerAt{-330, 108};
    constexpr Vec2 kBurgerSize{120, 108};
    auto& shadow = part<Image>(kit::image(s, canvas,
                                          {.name = "Burger_Shadow",
                                           .sprite = "icon_burger",
                                           .anchor = kBottom,
                                           .at = kBurgerAt,
                                           .size = kBurgerSize}));
    shadow.color = {0.35f, 0.2f, 0.1f, 0.35f};
    auto& fill = part<Image>(kit::image(s, canvas,
                                        {.name = "Burger_Fill",
                                         .sprite = "icon_burger",
                                         .anchor = kBottom,
                                         .at = kBurgerAt,
                                         .size = kBurgerSize}));
    fill.fill_method = FillMethod::vertical;

    selection.Burger_Fill = &fill;
    selection.Loading_Bar_Front_Image = &front;
}

void build_main_selection(Scene& s) {
    kit::camera(s, {.background = {0.65f, 0.9f, 0.84f, 1}});
    // Raised, so the counter holds the captions and the bar clear of the advert banner.
    kit::background(s, {.sprite = "selection_background", .scale = 1.1f})
        .transform()
        .set_position({0, 0.8f, 5});
    // The welcome coins fly in from the middle of the counter.
    GameObject& selection = s.create("Main_Selection");
    selection.transform().set_position({0, -1, 0});
    auto& script = selection.add_component<Main_Selection>();

    Transform& canvas = kit::canvas(s).transform();
    kit::title(s, canvas, "Pick a snack!");
    dish_cards(s, canvas, selection);
    progress(s, canvas, script);

    // Below the wallet's skill bar, which takes the top left corner.
    kit::home_button(
        s, canvas, {.at = {84, -170}, .size = {100, 100}, .call = "_Home_Main", .back_key = true});

    // The wallet the five welcome coins fly into.
    add_coin_bar(s);
}

}  // namespace

SNACK_SCENE("Main_Selection", build_main_selection);
