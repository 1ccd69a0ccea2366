/*
 * Builds the pieces the toy rooms have in common and wires them to the scripts that run them.
 * prize_shelf makes a button and a hidden board, hangs ten prizes on the board and lists them in a
 * ShelveManager by number; taps on the button, the prizes and the close cross go back to that
 * manager by method name. toy_coin_bar pairs the balance text with a ShopManager in the same way.
 * play_coin builds nothing at once but returns a recipe that makes a coin in whichever scene it is
 * run for. Sprite names and prices come from two small functions, so callers and shelves agree on
 * them.
 */
#include "game/scenes/toys/claw/toy_parts.h"

#include "engine/physics/physics3d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/world.h"

namespace game::toys {

using namespace engine;

namespace {
constexpr Color kInk{0.35f, 0.18f, 0.05f, 1};  // numbers on the tags and badges
}  // namespace
using kit::part;

// Grows by 2 per prize, from 12 for prize 1 to 30 for prize 10. The machine plays no part, so
// prize 4 costs 18 on each shelf. The range is not checked.
int prize_price(int n) {
    return 10 + 2 * n;
}

// Machine 3 and gift 7 give "gift_m3_7". The sprites have to be named by this pattern.
std::string gift_sprite(int machine, int n) {
    return "gift_m" + std::to_string(machine) + "_" + std::to_string(n);
}

// The lambda captures nothing, so the prefab can be kept and run long after this call. The root
// carries no picture or box of its own; both are on the face, which must be made before the hand
// to stay child 0.
Prefab play_coin() {
    return {"PlayCoin", [](Scene& s) -> GameObject& {
                GameObject& coin = s.create("PlayCoin");
                GameObject& face = kit::sprite(s, {.name = "PlayCoinFace",
                                                   .sprite = "toy_coin",
                                                   .parent = &coin.transform(),
                                                   .order = 74});
                face.add_component<BoxCollider>().size = {1.2f, 1.2f, 1};
                GameObject& hand = kit::sprite(s, {.name = "PlayCoinHand",
                                                   .sprite = "hint_hand",
                                                   .parent = &coin.transform(),
                                                   .at = {0.4f, -0.6f, -1},
                                                   .order = 76});
                kit::sound(s, {.clip = "Vo_Drag_A_Coin", .on = &hand, .on_activation = true});
                // Switched off while the coin is built, so the hand and the voice line tied to it
                // wait until something activates the hand.
                hand.set_active(false);
                return coin;
            }};
}

// The bar, icon and text take orders 85, 86 and 87, so the number is drawn on top. The text is a
// direct child of the bar, and the shop scene relies on that to get from _CoinText back to the
// bar.
ShopManager& toy_coin_bar(Scene& s, const CoinBarDef& d) {
    GameObject& bar =
        kit::sprite(s, {.name = "ToyCoinBar", .sprite = "toy_coin_bar", .at = d.at, .order = 85});
    kit::sprite(s, {.name = "ToyCoinIcon",
                    .sprite = "toy_coin",
                    .parent = &bar.transform(),
                    .at = {-1.25f, 0.05f, 0},
                    .scale = {0.9f, 0.9f, 1},
                    .order = 86});
    GameObject& text = kit::text_mesh(s, {.name = "ToyCoinText",
                                          .text = "0",
                                          .parent = &bar.transform(),
                                          .at = {0.35f, 0.05f, 0},
                                          .size = 0.55f});
    auto& mesh = part<TextMesh>(text);
    mesh.sorting_order = 87;
    mesh.color = {0.35f, 0.12f, 0.5f, 1};
    kit::sound(s, {.name = "COINSOUND", .clip = "Coin_Tick"});
    auto& shop = s.create("ShopManager").add_component<ShopManager>();
    shop._CoinText = &text;
    return shop;
}

namespace {

// One prize on the shelf: its picture (child 0) and its labels (child 1), the price tag
// (labels' child 0) and the count badge (labels' child 1), each with its text as child 0.
GameObject& prize(Scene& s, Transform& shelf, int machine, int n, Vec3 at, int order) {
    // Uses four orders counted from the one passed in: the prize, then the picture, then the tag
    // and badge, then their numbers. For a shelf at 90 the prize gets 91 and the numbers 94, just
    // below the close button at 95.
    GameObject& p =
        kit::sprite(s, {.name = "M" + std::to_string(machine) + "_Gift" + std::to_string(n),
                        .sprite = "",
                        .parent = &shelf,
                        .at = at,
                        .box = {1.3f, 1.3f},
                        .order = order});
    kit::sprite(s, {.name = "Picture",
                    .sprite = gift_sprite(machine, n),
                    .parent = &p.transform(),
                    .order = order + 1});
    // The names "Labels", "Price" and "PriceText" form the path by which prize_shelf finds the
    // price again, so they have to change together with it.
    GameObject& labels = s.create("Labels", &p.transform());
    GameObject& tag = kit::sprite(s, {.name = "Price",
                                      .sprite = "price_tag",
                                      .parent = &labels.transform(),
                                      .at = {-0.45f, -0.85f, 0},
                                      .scale = {0.55f, 0.55f, 1},
                                      .order = order + 2});
    GameObject& price = kit::text_mesh(s, {.name = "PriceText",
                                           .text = std::to_string(prize_price(n)),
                                           .parent = &tag.transform(),
                                           .size = 0.6f});
    auto& price_mesh = part<TextMesh>(price);
    price_mesh.sorting_order = order + 3;
    price_mesh.color = kInk;
    GameObject& badge = kit::sprite(s, {.name = "Count",
                                        .sprite = "count_badge",
                                        .parent = &labels.transform(),
                                        .at = {0.5f, 0.45f, 0},
                                        .scale = {0.8f, 0.8f, 1},
                                        .order = order + 2});
    GameObject& count = kit::text_mesh(
        s, {.name = "CountText", .text = "0", .parent = &badge.transform(), .size = 0.45f});
    auto& count_mesh = part<TextMesh>(count);
    count_mesh.sorting_order = order + 3;
    count_mesh.color = kInk;
    return p;
}

}  // namespace

// Builds the board switched on, fills it, wires the taps and hides it at the end. The returned
// Shelf points to objects that live in the scene, and the caller adds what the manager should
// disable or hide while the shelf is open.
Shelf prize_shelf(Scene& s, const ShelfDef& d) {
    Shelf out;
    GameObject& button = kit::sprite(s, {.name = "ShelfBtn" + d.suffix,
                                         .sprite = "shelf_button",
                                         .at = d.button_at,
                                         .box = {1.6f, 1.6f},
                                         .order = 72});
    out.button = &button;

    GameObject& popup = kit::sprite(s, {.name = "ShelfPopUp" + d.suffix,
                                        .sprite = "shelf_board",
                                        .at = d.popup_at,
                                        .order = d.order});
    // The manager sits on an object of its own, not on the board, so hiding the board does not
    // switch off the script that has to open it again.
    auto& shelf = s.create("ShelveManager" + d.suffix).add_component<ShelveManager>();
    shelf._ShelfObj = &popup;
    // Two shelves of five prizes; the labels sit over the pictures' corners.
    for (int n = 1; n <= 10; ++n) {
        // Numbers from 1 become a column and a row from 0. Prize 7 gives column 1 and row 1, so it
        // stands at x -1.6, y -1.2; prize 10 ends the lower row at x 3.2.
        const int col = (n - 1) % 5, row = (n - 1) / 5;
        const Vec3 at{-3.2f + 1.6f * static_cast<float>(col), row == 0 ? 1.05f : -1.2f, 0};
        GameObject& p = prize(s, popup.transform(), d.machine, n, at, d.order + 1);
        // A held prize is sold back by a tap on it.
        kit::touch(p, {.target = &shelf.game_object(), .release = "GetBunnyFromShelve", .item = n});
        // Prize n is entry n - 1 here and in the price list below, while the tap sends n itself.
        shelf._ShelveBunny.emplace_back(&p);
        Transform* price = p.transform().find("Labels/Price/PriceText");
        // A price that is not found still adds a null entry, which keeps the two lists in step.
        shelf._BunnyPriceTxt.emplace_back(price ? &price->game_object() : nullptr);
    }
    GameObject& close = kit::sprite(s, {.name = "ShelfCloseBtn" + d.suffix,
                                        .sprite = "button_no",
                                        .parent = &popup.transform(),
                                        .at = {4.15f, 2.45f, 0},
                                        .box = {1.2f, 1.2f},
                                        .order = d.order + 5});
    kit::touch(close, {.target = &shelf.game_object(), .release = "CloseShop"});
    kit::touch(button, {.target = &shelf.game_object(), .release = "OpenShop"});
    // Selling is shown on the first prize and said as the shelf opens.
    kit::hint(s, {.name = "SellHand" + d.suffix,
                  .parent = &popup.transform(),
                  .at = {-2.85f, 0.45f, 0},
                  .order = d.order + 6,
                  .shown = true});
    kit::sound(s, {.clip = "Vo_Sell_A_Prize", .on = &popup, .on_activation = true});
    popup.set_active(false);
    // These names carry no suffix, so a second shelf with sounds on would make a second pair of
    // the same name.
    if (d.sounds) {
        kit::sound(s, {.name = "PopupShow", .clip = "Popup_Show"});
        kit::sound(s, {.name = "PopupHide", .clip = "Popup_Hide"});
    }
    out.manager = &shelf;
    return out;
}

}  // namespace game::toys
