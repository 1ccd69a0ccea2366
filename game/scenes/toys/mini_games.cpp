// The toy box "Mini_Games": the toys stand on a shelf as big picture cards, each with a short
// word under it; a tap opens the toy. The toy shop leads on to the claw machines through the
// balloons. Home (or the back key) goes back to the restaurant.
#include <string>

#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"

namespace {

using engine::Scene;
using engine::Transform;
namespace kit = game::kit;

struct Toy {
    const char* name;
    const char* card;     // the card's colour
    const char* picture;  // the toy on the card
    const char* caption;  // a word or two under the card
    const char* scene;
};
// One row along the shelf, left to right.
const Toy kToys[] = {
    {"Toy_Shop_Btn", "toy_card_pink", "toy_shop_entry", "Toy Shop", "ShopScene"},
    {"Squishy_Ball_Btn", "toy_card_blue", "squishy_ball_1", "Squishy Ball", "SquishyBall_Choice"},
    {"Finger_Spinner_Btn", "toy_card_yellow", "finger_spinner", "Spinner", "Finger_Spinner"},
    {"Party_Btn", "toy_card_green", "toy_party_entry", "Party", "SelectionScene"},
};
constexpr float kCardSize = 250, kPictureSize = 180;
constexpr float kFirstX = -465, kStepX = 310;
constexpr float kCardY = -20;  // standing on the shelf's plank
constexpr float kCaptionY = kCardY - kCardSize / 2 - 52;

void build_mini_games(Scene& s) {
    kit::camera(s, {.background = {0.99f, 0.89f, 0.78f, 1}});
    kit::background(s, {.sprite = "toy_box_room"});
    Transform& ui = kit::canvas(s).transform();
    kit::title(s, ui, "Toy Box");
    float x = kFirstX;
    for (const Toy& toy : kToys) {
        engine::GameObject& card = kit::scene_button(s, ui,
                                                     {.name = toy.name,
                                                      .sprite = toy.card,
                                                      .at = {x, kCardY},
                                                      .size = {kCardSize, kCardSize}},
                                                     toy.scene);
        engine::GameObject& picture = kit::image(s, card.transform(),
                                                 {.name = std::string(toy.name) + "_Picture",
                                                  .sprite = toy.picture,
                                                  .size = {kPictureSize, kPictureSize}});
        kit::part<engine::Image>(picture).raycast_target = false;
        kit::label(s, ui,
                   {.name = std::string(toy.name) + "_Label",
                    .text = toy.caption,
                    .at = {x, kCaptionY},
                    .size = {290, 56},
                    .font_size = 38});
        x += kStepX;
    }
    // A hand over the first toy, and the voice asking to pick one.
    engine::GameObject& hand = kit::image(s, ui,
                                          {.name = "Hand",
                                           .sprite = "hint_hand",
                                           .at = {kFirstX + 80, kCardY - 70},
                                           .size = {110, 110}});
    kit::part<engine::Image>(hand).raycast_target = false;
    engine::tween::anchor_pos(kit::part<engine::RectTransform>(hand), {kFirstX + 80, kCardY - 40},
                              0.45f)
        .ease(engine::Ease::InOutSine)
        .loops(-1, engine::LoopType::Yoyo);
    kit::sound(s, {.name = "Vo_Pick_A_Toy", .clip = "Vo_Pick_A_Toy"}).play_on_awake = true;
    kit::way_back(s, ui, "Home_Btn", "0_0_Main_Scene");
}

}  // namespace

SNACK_SCENE("Mini_Games", build_mini_games);
