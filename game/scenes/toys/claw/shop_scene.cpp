// The toy shop "ShopScene": along the top the prize shelves of the four machines (the three
// that are bought wear a padlock until then), two toys locked behind kitchen coins or videos,
// the machine shop where the claw machines are bought with toy coins, and the tray the play
// coins drop onto; below, the bunny shop front with its treats and ticket house, the big shop
// and the play button that goes to the machines through the balloons.
#include <iterator>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/LockedItem.h"
#include "game/economy/ShopItemEffect.h"
#include "game/kitchen/drink/Back_Key_Home.h"
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/scenes/toys/claw/shop_front.h"
#include "game/scenes/toys/claw/toy_parts.h"
#include "game/services/RewardedAdAdapter.h"
#include "game/shell/menus/LoadScene1.h"
#include "game/toys/GameStartCash.h"
#include "game/toys/MachineShop.h"

namespace game {
namespace {

using namespace engine;
using kit::part;

// The shelves: one button per machine, in a block on the left.
struct ShelfPlace {
    // Feeds toys::gift_sprite for the gift pictures and, as text, the suffix of the shelf's object
    // names, so two rows with the same number would give objects that share their names.
    int machine;
    Vec3 at;
    const char* lock;  // the padlock hidden once the machine is bought
};
// The buttons stand 1.85 apart on one line. The padlock names count from 1 while the machines
// count from 2, so machine 2 wears "Lock1". The rows with a padlock carry the same three numbers
// as kForSale; a machine put up for sale needs a change in both tables.
const ShelfPlace kShelves[] = {{2, {-7.1f, 1.45f, 0}, "Lock1"},
                               {3, {-5.25f, 1.45f, 0}, "Lock2"},
                               {4, {-3.4f, 1.45f, 0}, "Lock3"},
                               {5, {-1.55f, 1.45f, 0}, nullptr}};

// The locked toys: each opens a toy room, by kitchen coins or by watching videos.
struct Toy {
    // Root of the names of the toy, its padlock, its pop-up and the pop-up's buttons, so it has to
    // differ from row to row.
    const char* name;
    const char* sprite;
    // Has to match, letter for letter, a name registered through SNACK_SCENE.
    const char* scene;
    Vec3 at;
    bool by_videos;
    // In kitchen coins. A toy unlocked by videos holds 0 here, as its pop-up gets no button that
    // pays with coins.
    int price;
};
const Toy kToys[] = {
    {"Lock_Spinner", "finger_spinner", "Finger_Spinner", {0.45f, 1.45f, 0}, false, 30},
    {"Lock_Sparkles", "effect_heart", "Effects_Showcase", {2.5f, 1.45f, 0}, true, 0}};

// The play coins' tray under the toy coin bar, and its drop places, clear of every control.
constexpr Vec3 kTrayAt{7.55f, 1.35f, 0};
const Vec2 kCoinPlaces[] = {{7.2f, 2.0f},  {7.9f, 2.0f}, {7.2f, 1.35f},
                            {7.9f, 1.35f}, {7.2f, 0.7f}, {7.9f, 0.7f}};

// The machines of the shop, with their prices in toy coins.
struct ForSale {
    // Besides naming the tile's sprite, this is the argument its tap sends to OnClickMachine, and
    // it sets the tile's place in the row.
    int number;
    int price;
};
// The order matters: build_shop_scene reads the rows by index when it fills the toy, gift and
// candy fields of MachineShop, so row 0 must stay the toy machine, row 1 the gift machine and row
// 2 the candy machine.
const ForSale kForSale[] = {{2, 20}, {3, 30}, {4, 40}};

// A pop-up of the kind the locked toys use: a dim sheet (child 0), the words on a board
// (child 1: the board, then the two lines), and the buttons that bounce in (child 2).
struct ToyPopUp {
    GameObject* root;
    Transform* buttons;
};
// Builds the shell that both kinds of locked toy share; locked_toy then adds the pay and close
// buttons through the returned transform. The dim sheet, the words and the buttons are created in
// the order of the child numbers given above, so a further part belongs after them. Both text
// lines are left without words here.
ToyPopUp toy_popup(Scene& s, Transform& canvas, const std::string& name) {
    GameObject& root = kit::element(s, canvas, {.name = name, .size = {1280, 720}});
    kit::layer(s, root.transform(), {.name = name + "Dim", .sprite = "dim"});
    GameObject& words = kit::element(s, root.transform(),
                                     {.name = name + "Words", .at = {0, 40}, .size = {560, 420}});
    kit::image(s, words.transform(),
               {.name = name + "Board", .sprite = "panel", .size = {600, 440}});
    kit::text(s, words.transform(),
              {.name = name + "Line1", .at = {0, 70}, .size = {520, 70}, .font_size = 44});
    kit::text(s, words.transform(),
              {.name = name + "Line2", .at = {0, 0}, .size = {520, 70}, .font_size = 44});
    GameObject& buttons =
        kit::element(s, root.transform(), {.name = name + "Buttons", .size = {560, 420}});
    kit::sound(s, {.clip = "Vo_Unlock_It", .on = &root, .on_activation = true});
    // Hidden from the start. The voice line hangs on the root's activation, so it belongs to the
    // moment the pop-up is shown and not to the opening of the room.
    root.set_active(false);
    return {&root, &buttons.transform()};
}

// Puts the picture, the touch, the scene loader and the lock script on one object. That is why
// _Button and _AnimationObj both point back to the item, and why the pop-up's coin and close
// buttons target it. The pop-up itself lives on the canvas passed in, apart from the world sprite.
// The item is returned so that the shelves can list it among the things they disable.
GameObject& locked_toy(Scene& s, Transform& canvas, const Toy& t) {
    GameObject& item = kit::sprite(
        s, {.name = t.name, .sprite = t.sprite, .at = t.at, .box = {1.8f, 1.8f}, .order = 20});
    item.add_component<LoadScene1>()._SceneName = t.scene;
    kit::touch(item, {});
    item.add_component<ShopItemEffect>();
    GameObject& lock = kit::sprite(s, {.name = std::string(t.name) + "Lock",
                                       .sprite = "level_lock",
                                       .parent = &item.transform(),
                                       .at = {0.55f, -0.5f, 0},
                                       .scale = {1.2f, 1.2f, 1},
                                       .order = 22});
    auto& locked = item.add_component<LockedItem>();
    locked._Button = &item;
    locked._Lock = &lock;
    locked._AnimationObj = &item;
    locked._WatchVideoPopBtn = t.by_videos;
    locked._TotalCoinForUnlock = t.price;
    ToyPopUp pop = toy_popup(s, canvas, std::string(t.name) + "PopUp");
    locked._PopUp = pop.root;
    // Both kinds take the same place and size in the pop-up; what differs is who gets the call.
    // The coin button sends it to the item, which carries LockedItem. The video button names no
    // target, and its ad adapter is put on the button itself below.
    GameObject& pay = t.by_videos ? kit::button(s, *pop.buttons,
                                                {.name = std::string(t.name) + "Video",
                                                 .sprite = "button_play",
                                                 .at = {-90, -80},
                                                 .size = {150, 150},
                                                 .call = "CallRewardedAd"})
                                  : kit::button(s, *pop.buttons,
                                                {.name = std::string(t.name) + "Buy",
                                                 .sprite = "coin",
                                                 .at = {-90, -80},
                                                 .size = {150, 150},
                                                 .target = &item,
                                                 .call = "OnClickUnlockSceneByCoin"});
    if (t.by_videos) {
        auto& ad = pay.add_component<RewardedAdAdapter>();
        ad.PlacementName = "UnlockToy";
        // Binds to the item, not to the button, because LockedItem sits on the item.
        ad.bind(item, "VideoWatched");
    }
    // Holds the pay button of either kind, so for a toy bought with coins it points to the coin
    // button in spite of the field's name.
    locked._WatchVideoButton = &pay;
    kit::button(s, *pop.buttons,
                {.name = std::string(t.name) + "Close",
                 .sprite = "button_no",
                 .at = {90, -80},
                 .size = {150, 150},
                 .target = &item,
                 .call = "ClosePopUp"});
    return item;
}

// Builds the room in order of need: the shelves and toys come before the lists that name them, the
// MachineShop object before the buttons that target it, and the bunny front before the big shop's
// wiring, which needs its play button. Parts created later are drawn on canvases of a higher
// order, so the room lies at the bottom, the pop-ups above it and the purchase question on top.
void build_shop_scene(Scene& s) {
    kit::camera(s, {.background = {0.99f, 0.86f, 0.93f, 1}});
    kit::background(s, {.sprite = "hub_background"});
    add_coin_bar(s);
    // Under the kitchen coin bar, which the locked toys are paid from.
    ShopManager& toy_shop = toys::toy_coin_bar(s, {.at = {6.9f, 3.2f, 0}});

    // The shelves; the first one brings the pop-up sounds.
    std::vector<toys::Shelf> shelves;
    for (const ShelfPlace& p : kShelves) {
        // The list is still empty on the first pass alone, so .sounds is true for machine 2 and
        // false for the other three, and the two pop-up sounds exist once in the room.
        toys::Shelf shelf = toys::prize_shelf(s, {.machine = p.machine,
                                                  .button_at = p.at,
                                                  .popup_at = {-1.0f, 0, 0},
                                                  .suffix = std::to_string(p.machine),
                                                  .sounds = shelves.empty()});
        // Shows what the shelf holds by the machine's first gift, "gift_m2_1" for machine 2. Its
        // order of 73 puts it between the button at 72 and the padlock at 74.
        kit::sprite(s, {.name = "ShelfGift" + std::to_string(p.machine),
                        .sprite = toys::gift_sprite(p.machine, 1),
                        .parent = &shelf.button->transform(),
                        .at = {0.55f, 0.55f, 0},
                        .scale = {0.55f, 0.55f, 1},
                        .order = 73});
        // Machine 5 has a null name and gets no padlock.
        if (p.lock)
            kit::sprite(s, {.name = p.lock,
                            .sprite = "level_lock",
                            .parent = &shelf.button->transform(),
                            .at = {-0.5f, -0.45f, 0},
                            .order = 74});
        shelves.push_back(shelf);
    }

    Transform& ui = kit::canvas(s).transform();
    kit::title(s, ui, "Toy Shop");
    GameObject& popups = kit::canvas(s, {.name = "PopUpCanvas", .order = 20});
    std::vector<GameObject*> locked;
    for (const Toy& t : kToys)
        locked.push_back(&locked_toy(s, popups.transform(), t));
    // An open shelf covers the other shelves' buttons and the toys: they wait till it closes.
    for (toys::Shelf& shelf : shelves) {
        // Runs after the shelves and toys are all built, since each list points to them. The loop
        // does not skip the shelf itself, so its own button is listed too: four buttons and two
        // toys make six entries for each manager.
        for (const toys::Shelf& other : shelves)
            shelf.manager->_DisableBtn.emplace_back(other.button);
        for (GameObject* toy : locked)
            shelf.manager->_DisableBtn.emplace_back(toy);
    }
    // Taps behind a toy's pop-up are caught by its dim sheet; "ItemLocker" is that sheet's
    // stand-in for the world pieces.
    GameObject& locker = kit::zone(s, {.name = "ItemLocker", .size = {18, 10}, .enabled = false});
    (void)locker;

    // The machine shop.
    GameObject& shop_obj = s.create("MachineShop");
    // Added early because the buttons below target its object, but its fields are filled near the
    // end, when the parts they point to exist.
    auto& shop = shop_obj.add_component<MachineShop>();
    GameObject& open = kit::button(s, ui,
                                   {.name = "MachineShopBtn",
                                    .sprite = "machine_shop_button",
                                    .at = {340, 115},
                                    .size = {150, 150},
                                    .target = &shop_obj,
                                    .call = "OpenMachineShop"});
    kit::label(s, ui,
               {.name = "MachineShopLabel",
                .text = "Machines",
                .at = {340, 18},
                .size = {220, 44},
                .font_size = 32});
    // Shared by three users: the tap itself, the bunny front, which freezes it while the big shop
    // is open, and the back key at the end of this function.
    GameObject& home = kit::back_button(s, ui, "Home_Btn", "Mini_Games");
    BunnyShopScene& front =
        toys::bunny_shop_front(s, {.ui = &ui, .popups = &popups.transform(), .home = &home});
    // Dereferenced without a check, so bunny_shop_front has to return with _PlayBtn set. The same
    // goes for _StopScrolling and its parent, which the loop below follows to find the street.
    GameObject& play = *front._PlayBtn;
    // An open shelf hides the street it would sit under.
    for (toys::Shelf& shelf : shelves)
        shelf.manager->_HideWhileOpen.emplace_back(
            &front._StopScrolling->transform().parent()->game_object());
    GameObject& menu = kit::image(s, popups.transform(),
                                  {.name = "MachinePopUp", .sprite = "panel", .size = {980, 560}});
    kit::sound(s, {.clip = "Vo_Pick_A_Machine", .on = &menu, .on_activation = true});
    kit::label(s, menu.transform(),
               {.name = "MachinePopUpTitle",
                .text = "Machine Shop",
                .at = {0, 205},
                .size = {600, 70},
                .font_size = 50});
    // Tiles, prices and coins share this parent, which becomes _ScrollContent, while the title and
    // the close button hang on the panel and stay out of it.
    GameObject& row = kit::element(s, menu.transform(),
                                   {.name = "MachineRow", .at = {0, -20}, .size = {900, 380}});
    std::vector<Ref<GameObject>> tiles;
    std::vector<GameObject*> labels;
    for (const ForSale& m : kForSale) {
        // Centres the row on machine 3: machine 2 lands at -290, machine 3 at 0 and machine 4 at
        // 290. With tiles 210 wide that leaves gaps of 80.
        const float x = 290.0f * static_cast<float>(m.number - 3);
        const std::string n = std::to_string(m.number);
        GameObject& tile = kit::button(s, row.transform(),
                                       {.name = "Machine_" + n,
                                        .sprite = "machine_tile_" + n,
                                        .at = {x, 20},
                                        .size = {210, 266},
                                        .target = &shop_obj,
                                        .call = "OnClickMachine",
                                        .arg = m.number});
        GameObject& lock = kit::image(s, tile.transform(),
                                      {.name = "MachineLock_" + n,
                                       .sprite = "level_lock",
                                       .at = {0, 30},
                                       .size = {100, 112}});
        // The padlock lies over the tile; out of the raycast, it leaves the taps on it to the
        // tile.
        part<Image>(lock).raycast_target = false;
        // Printed from the same table that sets the shop's prices below, so the price shown and
        // the price set come from one number.
        labels.push_back(&kit::text(s, row.transform(),
                                    {.name = "MachineLabel_" + n,
                                     .text = std::to_string(m.price),
                                     .at = {x, -150},
                                     .size = {260, 60},
                                     .font_size = 44}));
        kit::image(s, row.transform(),
                   {.name = "MachineCoin_" + n,
                    .sprite = "toy_coin",
                    .at = {x - 80, -150},
                    .size = {54, 54}});
        tiles.emplace_back(&tile);
    }
    GameObject& menu_close = kit::button(s, menu.transform(),
                                         {.name = "MachinePopUpClose",
                                          .sprite = "button_no",
                                          .at = {450, 240},
                                          .size = {110, 110},
                                          .target = &shop_obj,
                                          .call = "CloseMachineShop"});
    // Switched off after its parts are in place; the voice line on it waits for the activation.
    menu.set_active(false);

    // Order 25 against 20 for "PopUpCanvas", so the question appears over the machine shop it is
    // asked from.
    GameObject& ask_canvas = kit::canvas(s, {.name = "AskCanvas", .order = 25});
    GameObject& ask =
        kit::element(s, ask_canvas.transform(), {.name = "AskPopUp", .size = {560, 420}});
    Transform& ask_panel =
        kit::titled_panel(s, ask.transform(), {.name = "Ask", .title = "Buy this machine?"});
    kit::sound(s, {.clip = "Vo_Buy_It_With_Coins", .on = &ask, .on_activation = true});
    // MachineShop is given this holder and not the text, which is its child. The labels under the
    // tiles are handed over the other way, as the text objects themselves.
    GameObject& price =
        kit::element(s, ask_panel, {.name = "AskCoin", .at = {30, 40}, .size = {200, 80}});
    kit::text(s, price.transform(),
              {.name = "AskPrice", .text = "0", .size = {160, 80}, .font_size = 60});
    kit::image(s, ask_panel,
               {.name = "AskCoinIcon", .sprite = "toy_coin", .at = {-80, 40}, .size = {80, 80}});
    kit::button(s, ask_panel,
                {.name = "BuyMachineBtn",
                 .sprite = "button_yes",
                 .at = {-110, -100},
                 .size = {150, 150},
                 .target = &shop_obj,
                 .call = "OnClick_UnlockByCoin"});
    kit::button(s, ask_panel,
                {.name = "CancelBtn",
                 .sprite = "button_no",
                 .at = {110, -100},
                 .size = {150, 150},
                 .target = &shop_obj,
                 .call = "CloseAskBtn"});
    ask.set_active(false);

    shop._MachinePopUp = &menu;
    shop._AskPopUp = &ask;
    // These are the tiles, not the padlocks, in the order of kForSale. A padlock is the child of
    // its tile.
    shop._LockMachine = tiles;
    shop._ToyMachineTotalCoin = kForSale[0].price;
    shop._GiftMachineTotalCoin = kForSale[1].price;
    shop._CandyMachineTotalCoin = kForSale[2].price;
    shop._PopUpCoinText = &price;
    shop._PopUpToy_BtnText = labels[0];
    shop._PopUpGift_BtnText = labels[1];
    shop._CandyGift_BtnText = labels[2];
    // The fixed indexes here and above need at least three rows in kForSale.
    shop._CloseBtnForOpenShop = {&open, &play, tiles[0], tiles[1], tiles[2]};
    shop._CloseBtnForAskPopUp = {&menu_close};
    shop._ScrollContent = &row;

    // The play coins, paid from the toy balance as the room opens.
    kit::sprite(s, {.name = "CoinTray",
                    .sprite = "coin_tray",
                    .at = kTrayAt,
                    .scale = {0.62f, 1.45f, 1},
                    .order = 15});
    GameObject& cash_obj = s.create("GameStartCash");
    auto& cash = cash_obj.add_component<GameStartCash>();
    // GameStartCash is handed just the address, so the prefab has to outlive this function. Being
    // static, it is built once and shared by later openings of the room.
    static const Prefab kCoin = toys::play_coin();
    cash._CoinPrefeb = &kCoin;
    // The bar is reached as the parent of its text, which holds because toy_coin_bar hangs the
    // text directly on the bar.
    cash._CoinBar = &toy_shop._CoinText->transform().parent()->game_object();
    // Makes bare marker objects "CoinSpot1" to "CoinSpot6", listed in the order of kCoinPlaces.
    for (std::size_t i = 0; i < std::size(kCoinPlaces); ++i) {
        GameObject& p = s.create("CoinSpot" + std::to_string(i + 1));
        p.transform().set_position({kCoinPlaces[i].x, kCoinPlaces[i].y, 0});
        cash._GeneratePos.emplace_back(&p);
    }
    kit::sound(s, {.name = "DropCoinSnd", .clip = "Coin_Rain"});

    // Points the back key at the Home button and the call "LoadNextScene", so the key and the
    // button lead out the same way.
    auto& key = s.create("Back_Key").add_component<Back_Key_Home>();
    key.Home_Button = &home;
    key.Home_Call = "LoadNextScene";
}

}  // namespace
}  // namespace game

SNACK_SCENE("ShopScene", game::build_shop_scene);
