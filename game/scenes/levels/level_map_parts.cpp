/*
 * Builds the pieces that both level maps share and leaves the game logic to the caller. A map
 * calls world for the backdrop, makes a canvas, adds the heading and the grid, and then calls
 * level_button once per index with the grid as parent. Each call returns references to the new
 * objects, which the map stores in its own script or binds further. Taps are wired by target
 * object and method name, so nothing here knows the map scripts. The constants below fix the
 * layout for both maps at once.
 */
#include "game/scenes/levels/level_map_parts.h"

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"

namespace game::level_map {

using engine::GameObject;
using engine::Vec2;

namespace {

// Five buttons a row, four rows, reading order; canvas units from the grid's centre, which
// sits a little below the screen's so the heading has room.
constexpr std::array<float, 5> kColumns = {-380, -190, 0, 190, 380};
// Rows are 136 apart and buttons 112 high, which leaves 24 between them. The top row's upper edge,
// 204 + 56 = 260, is exactly half the grid's height of 520.
constexpr std::array<float, 4> kRows = {204, 68, -68, -204};
constexpr Vec2 kGridAt{0, -44};
constexpr Vec2 kButtonSize{112, 112};
constexpr Vec2 kNumberAt{-6, 6};
constexpr Vec2 kLockAt{52, 44};  // the padlock hangs on the button's top right corner
constexpr Vec2 kLockSize{50, 56};
// At 58 high the tag reaches 75 below the button's centre, 19 past its lower edge, and so takes up
// most of the 24 between two rows.
constexpr Vec2 kTagAt{0, -46};  // the price tag over the button's lower edge
constexpr Vec2 kTagSize{150, 58};
// The coin is 42 wide and ends at x = -24, just where the 96 wide price text begins.
constexpr Vec2 kTagCoinAt{-45, 1};  // on the tag: the coin at the left, the price beside it
constexpr Vec2 kTagTextAt{24, 1};
// The heading ribbon fits between the skill bar (top left) and the coin bar (top right).
constexpr Vec2 kRibbonAt{0, -62};
constexpr Vec2 kRibbonSize{450, 107};

// Index 7 gives column 2 and row 1, so (0, 68); index 19 gives the last place, (380, -204). The
// row wraps after four, so index 20 would land on the first button again instead of reading past
// the array. The index must not be negative.
Vec2 place(int index) {
    auto column = static_cast<std::size_t>(index % 5);
    auto row = static_cast<std::size_t>((index / 5) % 4);
    return {kColumns[column], kRows[row]};
}

}  // namespace

GameObject& grid(engine::Scene& s, engine::Transform& ui) {
    return kit::element(s, ui, {.name = "Level_Grid", .at = kGridAt, .size = {1000, 520}});
}

// The number, padlock and tag are all children of the button, so hiding or moving the button takes
// them along. Names come from the prefix and the number from 1: prefix "Level_Btn" with index 2
// makes "Level_Btn_3" and "Level_Btn_Text_3". The argument is passed separately because one map
// sends the index and the other the number.
LevelButton level_button(engine::Scene& s, engine::Transform& grid, const LevelButtonDef& d) {
    std::string n = std::to_string(d.index + 1);
    GameObject& button = kit::button(s, grid,
                                     {.name = d.prefix + "_" + n,
                                      .sprite = d.sprite,
                                      .at = place(d.index),
                                      .size = kButtonSize,
                                      .target = d.target,
                                      .call = d.call,
                                      .arg = d.arg});
    engine::Transform& b = button.transform();
    kit::label(s, b,
               {.name = d.prefix + "_Text_" + n,
                .text = n,
                .at = kNumberAt,
                .size = {100, 70},
                .font_size = 52});
    GameObject& lock = kit::image(
        s, b, {.name = d.lock_name, .sprite = "level_lock", .at = kLockAt, .size = kLockSize});
    // The tag is a button in its own right on top of the level button. Its target may be null when
    // the map binds the tag later.
    GameObject& tag = kit::button(s, b,
                                  {.name = d.tag_name,
                                   .sprite = "price_tag",
                                   .at = kTagAt,
                                   .size = kTagSize,
                                   .target = d.tag_target,
                                   .call = d.tag_call,
                                   .arg = d.tag_arg});
    engine::Transform& t = tag.transform();
    auto& coin = kit::image(
        s, t, {.name = d.tag_name + "_Coin", .sprite = "coin", .at = kTagCoinAt, .size = {42, 42}});
    // The coin must not catch taps, or a tap on it would miss the tag button underneath.
    coin.get_component<engine::Image>()->raycast_target = false;
    GameObject& price = kit::text(s, t,
                                  {.name = d.tag_name + "_Text",
                                   .text = std::to_string(d.price),
                                   .at = kTagTextAt,
                                   .size = {96, 46},
                                   .font_size = 32,
                                   .color = {0.35f, 0.18f, 0.05f, 1}});
    // The price is returned as its Text so that a map can reach the tag's wording without looking
    // it up by name.
    return {button, lock, tag, kit::part<engine::Text>(price)};
}

GameObject& hint_hand(engine::Scene& s, engine::Transform& grid) {
    // The glove points up with its fingertip at the pivot; turned a quarter, it points left
    // from the gap beside the button.
    GameObject& hand = kit::image(s, grid,
                                  {.name = "Level_Hint",
                                   .sprite = "hint_hand",
                                   .size = {60, 70},
                                   .pivot = {0.45f, 0.95f},
                                   .shown = false});
    // The pivot lies near the top of the picture, at the fingertip, so setting the hand's position
    // places the fingertip and the turn leaves it where it is.
    hand.transform().set_local_euler_angles({0, 0, 90});
    // The hand only points; without this it could take the tap meant for the button it covers.
    hand.get_component<engine::Image>()->raycast_target = false;
    return hand;
}

// Anchored to the bottom left corner: with its centre 100 in and a size of 124, it keeps 38 units
// from both edges.
GameObject& home_button(engine::Scene& s, engine::Transform& ui, GameObject& target,
                        const std::string& call) {
    return kit::button(s, ui,
                       {.name = "Home_Btn",
                        .sprite = "button_home",
                        .anchor = {0, 0},
                        .at = {100, 100},
                        .size = {124, 124},
                        .target = &target,
                        .call = call});
}

void world(engine::Scene& s, const std::string& backdrop) {
    kit::camera(s, {});
    kit::background(s, {.sprite = backdrop});
}

// Ribbon and title are siblings placed from the same constant, so changing kRibbonAt moves both.
// The ribbon comes first so that the text lies over it, and the title sits 4 units higher and
// leaves 45 free at each end (450 against 360).
engine::Text& heading(engine::Scene& s, engine::Transform& ui, const std::string& text) {
    kit::image(s, ui,
               {.name = "Title_Ribbon",
                .sprite = "title_ribbon",
                .anchor = {0.5f, 1},
                .at = kRibbonAt,
                .size = kRibbonSize});
    GameObject& title = kit::label(s, ui,
                                   {.name = "Title",
                                    .text = text,
                                    .anchor = {0.5f, 1},
                                    .at = kRibbonAt + Vec2{0, 4},
                                    .size = {360, 60},
                                    .font_size = 42});
    return kit::part<engine::Text>(title);
}

}  // namespace game::level_map
