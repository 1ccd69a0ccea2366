// The drive's home, "Main_Page": behind it a random vehicle drives itself over the chosen
// road and starts over at the finish; in front, the big Play button with the road map, the
// garage, the upgrades and the settings beside it, the toy balance "Coins" in the corner and
// the way home to the hub. Each of the four opens a pop-up with a cross to close it.

#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/tween/fluent.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/drive/GameManager.h"
#include "game/drive/StartPoint1.h"
#include "game/drive/home/DriveHome.h"
#include "game/drive/home/DriveSettings.h"
#include "game/drive/home/DriveShop.h"
#include "game/drive/home/VehicleUpgrades.h"
#include "game/drive/vehicle_catalog.h"
#include "game/scenes/drive/route_world.h"
#include "game/scenes/drive/vehicle_template.h"
#include "game/scenes/kit/loading_panel.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/shell/sound/GamePlayBgSound_Controll.h"

namespace {

using namespace engine;
using namespace game;
using kit::part;

// Measured up from the bottom edge, since the buttons and the hint hand anchor to the bottom
// centre; moving this value moves both together.
constexpr float kMenuY = 140;  // the row of buttons along the bottom
// One button of the row: `x` is its offset from the canvas centre, `size` serves as both width and
// height, and `call` is the name of the DriveHome method that build() binds to it.
struct MenuButton {
    const char* name;
    const char* sprite;
    float x;
    float size;
    const char* call;
};
// Sizes and positions depend on each other. With centred pivots, Vehicle_Btn covers -300 to -140
// and Play_Btn -110 to 110, which leaves 30 units between them, and the outer pairs stand 40
// apart. A larger button needs its neighbours moved too.
constexpr std::array<MenuButton, 5> kMenu = {{
    {"Route_Btn", "button_map", -420, 160, "Open_Routes"},
    {"Vehicle_Btn", "button_garage", -220, 160, "Open_Vehicles"},
    {"Play_Btn", "button_play", 0, 220, "Play"},
    {"Upgrade_Btn", "button_upgrades", 220, 160, "Open_Upgrades"},
    {"Settings_Btn", "button_settings", 420, 160, "Open_Settings"},
}};

// The voice lines of the pop-ups, in the order of DriveHome's panels.
constexpr std::array<const char*, DriveHome::kPanels> kPanelVoices = {
    "Vo_pick_a_road", "Vo_pick_a_vehicle", "Vo_make_it_better", "Vo_sound_settings"};

// Indexed by track, as is kTrackButtons below. The same index goes to Buy_Upgrade as its argument,
// so the order here must be the track order of VehicleUpgrades. Too short a list would still
// compile and leave null pointers at its end.
constexpr std::array<const char*, VehicleUpgrades::kTracks> kTrackIcons = {
    "upgrade_engine", "upgrade_suspension", "upgrade_speed", "upgrade_fuel"};
// These names also serve as the stem for the price tag and the star inside each button, so a
// renamed entry renames its children as well.
constexpr std::array<const char*, VehicleUpgrades::kTracks> kTrackButtons = {
    "Upgrade_Engine_Btn", "Upgrade_Suspension_Btn", "Upgrade_Speed_Btn", "Upgrade_Fuel_Btn"};

// Indexed like kRouteCards: position i becomes the argument of Choose_Route, so both lists must
// keep the route numbering that DriveShop uses.
constexpr std::array<const char*, DriveShop::kRoutes> kRoutePictures = {"route_forest",
                                                                        "route_snow", "route_city"};
constexpr std::array<const char*, DriveShop::kRoutes> kRouteCards = {
    "Home_Forest_Btn", "Home_Snow_Btn", "Home_City_Btn"};

// With the raycast target off, a picture laid over a button leaves the press to that button. The
// locks, price tags, ticks and stars below all depend on this.
GameObject& picture(Scene& s, Transform& parent, const kit::ImageDef& d) {
    GameObject& o = kit::image(s, parent, d);
    part<Image>(o).raycast_target = false;
    return o;
}

// A price tag: a coin and the number, for cards and buy buttons.
struct PriceTag {
    // The root is kept so the whole tag can be shown or hidden at once, coin and number together.
    GameObject* root = nullptr;
    Text* text = nullptr;
};
// Builds the tag without a number; the script that receives the returned text writes the price.
// The coin covers -68 to -24 of the 150 wide tag and the text box starts at -25, so a wider coin
// would run into the digits.
PriceTag price_tag(Scene& s, Transform& parent, const std::string& name, Vec2 at) {
    GameObject& tag =
        picture(s, parent, {.name = name, .sprite = "price_tag", .at = at, .size = {150, 56}});
    picture(s, tag.transform(),
            {.name = name + "_Coin", .sprite = "toy_coin", .at = {-46, 0}, .size = {44, 44}});
    GameObject& t =
        kit::text(s, tag.transform(), {.name = name + "_Text", .at = {20, 0}, .size = {90, 50}});
    return {&tag, &part<Text>(t)};
}

// A pop-up over a dim shield: the panel, its title and its cross; returns the panel.
Transform& pop_up(Scene& s, Transform& canvas, GameObject& home, const std::string& name,
                  const std::string& title, Vec2 size) {
    // The shade is the root of the pop-up and the box hangs directly under it. build() gets back
    // to the shade through parent() on the returned transform, so nothing may be put between the
    // two.
    GameObject& shade = kit::layer(s, canvas, {.name = name, .sprite = "dim"});
    GameObject& panel =
        picture(s, shade.transform(),
                {.name = name + "_Box", .sprite = "panel", .at = {0, -20}, .size = size});
    // Centred on the top edge of the box, so half of the ribbon's 104 units stands out above it.
    // For a box 480 high that is y = 240.
    GameObject& ribbon = picture(s, panel.transform(),
                                 {.name = name + "_Ribbon",
                                  .sprite = "title_ribbon",
                                  .at = {0, size.y * 0.5f},
                                  .size = {520, 104}});
    kit::label(
        s, ribbon.transform(),
        {.name = name + "_Title", .text = title, .at = {0, 6}, .size = {440, 64}, .font_size = 44});
    // Placed from the top right corner of the box, so it follows the size. In a 1040 by 480 box
    // the centre lands at (450, 145), and the right side of the button ends 15 units inside the
    // edge.
    kit::button(s, panel.transform(),
                {.name = name + "_Close",
                 .sprite = "button_close",
                 .at = {size.x * 0.5f - 70, size.y * 0.5f - 95},
                 .size = {110, 110},
                 .target = &home,
                 .call = "Close_Panel"});
    // Switching off the shade hides the box and whatever is added to it later, so callers can go
    // on filling the returned panel while the pop-up stays closed.
    shade.set_active(false);
    return panel.transform();
}

// A card of the road map or the garage: its picture, and over it the lock with the price
// (while closed) or the tick (while chosen).
DriveShop::Card card(Scene& s, Transform& panel, GameObject& shop, const std::string& name,
                     const char* sprite, Vec2 at, Vec2 size, const char* call, int arg) {
    // The whole card is the button; the pieces placed on it let the pointer through. `arg` is the
    // index handed to the shop's method, and it must equal the slot in which the caller stores the
    // returned card.
    GameObject& b = kit::button(s, panel,
                                {.name = name,
                                 .sprite = "vehicle_slot",
                                 .at = at,
                                 .size = size,
                                 .target = &shop,
                                 .call = call,
                                 .arg = arg});
    picture(s, b.transform(),
            {.name = name + "_Picture", .sprite = sprite, .at = {0, 8}, .size = size * 0.82f});
    // Lock, price tag and tick are built for every card, and nothing here hides one of them. The
    // handles are gathered so that DriveShop can show the ones that fit the card's state.
    DriveShop::Card c;
    c.button = &b;
    c.lock =
        &picture(s, b.transform(),
                 {.name = name + "_Lock", .sprite = "level_lock", .at = {0, 14}, .size = {56, 64}});
    // Sits across the lower edge of the card: for a card 220 high the tag's centre is at -110 + 8
    // = -102, so part of it hangs below the card.
    PriceTag tag = price_tag(s, b.transform(), name + "_Price", {0, -size.y * 0.5f + 8});
    c.priceTag = tag.root;
    c.price = tag.text;
    c.tick = &picture(s, b.transform(),
                      {.name = name + "_Tick",
                       .sprite = "check_tick",
                       .at = {size.x * 0.5f - 20, size.y * 0.5f - 20},
                       .size = {60, 60}});
    return c;
}

// Puts the cards at x = -320, 0 and 320. At 280 wide they leave gaps of 40 and reach 460 to each
// side, inside the half width of 520 that build() gives this panel. A fourth would start at 500
// and leave the box.
void road_map(Scene& s, Transform& panel, DriveShop& shop) {
    for (std::size_t i = 0; i < DriveShop::kRoutes; ++i)
        shop.routeCards[i] = card(s, panel, shop.game_object(), kRouteCards[i], kRoutePictures[i],
                                  {-320 + 320 * static_cast<float>(i), -50}, {280, 220},
                                  "Choose_Route", static_cast<int>(i));
}

// Fills the vehicle cards in catalogue order. The loop index picks the look, the slot in the shop
// and the argument of Choose_Vehicle, so these three must share one numbering.
void garage(Scene& s, Transform& panel, DriveShop& shop) {
    // Needs at least kVehicleCount entries, as the loop below indexes it without a check of its
    // own.
    const auto& looks = drive::vehicle_looks();
    for (std::size_t i = 0; i < drive::kVehicleCount; ++i) {
        // Five cards to a row, by whole-number division: vehicle 7 gets column 2 and row 1, which
        // puts it at (0, -155). A third row would be centred at y = -335, below the box's lower
        // edge at -270, so more than ten vehicles need a new layout.
        float col = static_cast<float>(i % 5), row = static_cast<float>(i / 5);
        shop.vehicleCards[i] = card(
            s, panel, shop.game_object(), "Home_Car_Btn_" + std::to_string(i), looks[i].icon_sprite,
            {-400 + 200 * col, 25 - 180 * row}, {170, 150}, "Choose_Vehicle", static_cast<int>(i));
    }
}

// A column per track: its icon, the pips of the levels bought, and the buy button with the
// next price (a star instead once the track is full).
void upgrade_columns(Scene& s, Transform& panel, VehicleUpgrades& u) {
    // The first vehicle's icon is just the starting picture; the image is handed to the script so
    // it can be changed to another vehicle.
    u.vehiclePicture = &part<Image>(picture(
        s, panel,
        {.name = "Upgrade_Vehicle", .sprite = "car0_icon", .at = {0, 175}, .size = {170, 108}}));
    for (std::size_t t = 0; t < VehicleUpgrades::kTracks; ++t) {
        // Gives -345, -115, 115 and 345 for the four tracks. The buy buttons are 190 wide, so
        // neighbours stay 40 apart.
        float x = -345 + 230 * static_cast<float>(t);
        const std::string track = VehicleUpgrades::track_name(static_cast<int>(t));
        picture(s, panel,
                {.name = "Upgrade_Icon_" + track,
                 .sprite = kTrackIcons[t],
                 .at = {x, 40},
                 .size = {130, 130}});
        // The number of pips comes from the script's own array, but the offsets of -57, -19, 19
        // and 57 are centred for four. Another count needs a new starting offset.
        for (std::size_t p = 0; p < u.pips[t].size(); ++p)
            u.pips[t][p] =
                &part<Image>(picture(s, panel,
                                     {.name = "Upgrade_Pip_" + track + "_" + std::to_string(p),
                                      .sprite = "pip_empty",
                                      .at = {x - 57 + 38 * static_cast<float>(p), -55},
                                      .size = {32, 32}}));
        // The four buttons share one method, and the argument tells it which track was pressed.
        GameObject& buy = kit::button(s, panel,
                                      {.name = kTrackButtons[t],
                                       .sprite = "button_buy",
                                       .at = {x, -150},
                                       .size = {190, 120},
                                       .target = &u.game_object(),
                                       .call = "Buy_Upgrade",
                                       .arg = static_cast<int>(t)});
        u.buyButton[t] = &buy;
        PriceTag tag =
            price_tag(s, buy.transform(), std::string(kTrackButtons[t]) + "_Price", {0, 6});
        u.priceTag[t] = tag.root;
        u.priceText[t] = tag.text;
        // The star takes the very spot of the price tag, so the two are meant to take turns. Both
        // handles go to the script, which decides between them.
        u.fullStar[t] = &picture(s, buy.transform(),
                                 {.name = std::string(kTrackButtons[t]) + "_Full",
                                  .sprite = "star",
                                  .at = {0, 6},
                                  .size = {80, 80}});
    }
}

// A row per switch: its picture is the button and shows its state.
void settings_rows(Scene& s, Transform& panel, DriveSettings& d) {
    struct Row {
        const char* name;
        const char* sprite;
        Vec2 at;
        const char* call;
    };
    // The order matters: the pictures are collected in this order and picked out again by position
    // further down. A row added or moved here must be matched there.
    const Row rows[] = {{"Music_Switch", "setting_music_on", {-330, -40}, "Toggle_Music"},
                        {"Effects_Switch", "setting_effects_on", {-110, -40}, "Toggle_Effects"},
                        {"Engine_Volume_Btn", "setting_engine", {110, -40}, "Engine_Volume"},
                        {"Mute_Switch", "button_sound_on", {330, -40}, "Toggle_Mute"}};
    std::array<Image*, 4> pictures{};
    std::size_t i = 0;
    for (const Row& r : rows)
        pictures[i++] = &part<Image>(kit::button(s, panel,
                                                 {.name = r.name,
                                                  .sprite = r.sprite,
                                                  .at = r.at,
                                                  .size = {160, 160},
                                                  .target = &d.game_object(),
                                                  .call = r.call}));
    // Position 2, the engine volume button, is passed over: its picture does not change with the
    // setting, which is shown by the pips under it instead.
    d.musicPicture = pictures[0];
    d.effectsPicture = pictures[1];
    d.mutePicture = pictures[3];
    // For three pips the offsets are 72, 110 and 148, centred under the engine volume button at x
    // = 110. Its lower edge is at -120, and the pips begin at -129.
    for (std::size_t p = 0; p < d.enginePips.size(); ++p)
        d.enginePips[p] = &part<Image>(picture(s, panel,
                                               {.name = "Engine_Volume_Pip_" + std::to_string(p),
                                                .sprite = "pip_empty",
                                                .at = {72 + 38 * static_cast<float>(p), -145},
                                                .size = {32, 32}}));
}

GameObject& play_hint(Scene& s, Transform& canvas) {
    GameObject& hand = picture(s, canvas,
                               {.name = "Play_Hint",
                                .sprite = "hint_hand",
                                .anchor = {0.5f, 0},
                                .at = {85, kMenuY - 45},
                                .size = {120, 120}});
    // It bobs up towards the button, in canvas units.
    auto& rect = part<RectTransform>(hand);
    // The target is worked out from the resting position, so the hand can be moved in the
    // definition above without touching the tween. With kMenuY at 140 it travels from y = 95 to
    // 119 in 0.45 seconds and back again, endlessly.
    tween::anchor_pos(rect, rect.anchored_position + Vec2{0, 24}, 0.45f)
        .ease(Ease::InOutSine)
        .loops(-1, LoopType::Yoyo);
    return hand;
}

// The self-running backdrop: the chosen road, its run manager and a vehicle driving itself.
void backdrop(Scene& s) {
    // The index comes from the shop's saved choice and is used without a check here, so it must
    // stay within the route table.
    const drive::RouteDef& road = drive::routes()[DriveShop::chosen_route()];
    drive::route_world(s, road);
    GameObject& spawn = s.create("StartPoint1");
    spawn.transform().set_position({0, road.height(0) + 1.6f, 0});
    spawn.add_component<StartPoint1>().cars = drive::vehicle_templates();
    // There are no controls in this scene, so just the dust colour is set. The texts, sliders and
    // menus that a delivery run hands to GameManager keep their defaults here, and changes to
    // GameManager must allow for that.
    GameObject& run = s.create("GameManager");
    run.set_tag("GameManager");
    run.add_component<GameManager>().groundColor = road.dust;
}

// Order counts in two ways. DriveHome is made before the buttons and pop-ups that call it, and on
// one canvas later children draw over earlier ones, so the pop-ups come after the menu and the
// coin bar after the pop-ups.
void build(Scene& s) {
    backdrop(s);
    kit::add_sound_effect(s);
    // Kept because the settings pop-up needs this same music controller for its switches.
    GamePlayBgSound_Controll& music = drive::drive_music(s);

    GameObject& canvas = kit::canvas(s, {.name = "Home_Canvas", .order = 10});
    Transform& c = canvas.transform();
    GameObject& home_obj = s.create("DriveHome", &c);
    auto& home = home_obj.add_component<DriveHome>();

    GameObject& title = picture(s, c,
                                {.name = "Home_Title",
                                 .sprite = "title_ribbon",
                                 .anchor = {0.5f, 1},
                                 .at = {0, -90},
                                 .size = {560, 120}});
    kit::label(s, title.transform(),
               {.name = "Home_Title_Text",
                .text = "Let's Drive!",
                .at = {0, 8},
                .size = {460, 70},
                .font_size = 52});
    home.homeButton = &kit::home_button(s, c, {.at = {100, -100}, .size = {120, 120}});

    // Play is the one button above 200 units, so it alone is raised by 10: its centre is at 150
    // and the others' at 140.
    for (const MenuButton& b : kMenu)
        kit::button(s, c,
                    {.name = b.name,
                     .sprite = b.sprite,
                     .anchor = {0.5f, 0},
                     .at = {b.x, kMenuY + (b.size > 200 ? 10.0f : 0.0f)},
                     .size = {b.size, b.size},
                     .target = &home_obj,
                     .call = b.call});
    home.playHint = &play_hint(s, c);
    home.playVoice = &kit::sound(s, {.clip = "Vo_tap_play_to_drive", .on = &home_obj});

    // The pop-ups, each on the shop or panel script that fills it.
    GameObject& shop_obj = s.create("DriveShop", &c);
    // One shop serves both the road map and the garage, so it lives on an object of its own and
    // not inside either pop-up, which would switch it off whenever that pop-up is closed.
    auto& shop = shop_obj.add_component<DriveShop>();

    Transform& roads = pop_up(s, c, home_obj, "Route_Panel", "Pick a Road", {1040, 480});
    road_map(s, roads, shop);
    Transform& cars = pop_up(s, c, home_obj, "Vehicle_Panel", "Pick a Vehicle", {1100, 540});
    garage(s, cars, shop);

    Transform& better = pop_up(s, c, home_obj, "Upgrade_Panel", "Make it Better", {1040, 540});
    // Unlike the shop, this script sits on the box of its own pop-up. pop_up() has already
    // switched off the shade above it, so the component is added to an inactive branch; the
    // settings script is placed the same way.
    auto& upgrades = better.game_object().add_component<VehicleUpgrades>();
    upgrade_columns(s, better, upgrades);

    Transform& sounds = pop_up(s, c, home_obj, "Settings_Panel", "Sounds", {960, 420});
    auto& settings = sounds.game_object().add_component<DriveSettings>();
    settings.music = &music;
    settings_rows(s, sounds, settings);

    // The toy balance, top right, over the pop-ups' shade: the shops show what it holds.
    GameObject& bar = picture(s, c,
                              {.name = "Drive_Coin_Bar",
                               .sprite = "toy_coin_bar",
                               .anchor = {1, 1},
                               .at = {-180, -95},
                               .size = {240, 90}});
    picture(s, bar.transform(),
            {.name = "Drive_Coin_Icon", .sprite = "toy_coin", .at = {-78, 0}, .size = {70, 70}});
    // Created without a number; the scripts that share it below fill it in.
    Text& coins = part<Text>(
        kit::text(s, bar.transform(),
                  {.name = "Drive_Coins_Text", .at = {30, 0}, .size = {140, 60}, .font_size = 40}));

    // One text for both scripts, so a purchase in either place shows on the same counter.
    shop.coinText = upgrades.coinText = &coins;
    home.title = &title;
    // parent() steps from the box to its shade, so that opening or closing a panel takes the
    // dimming and the shield with it. The order must stay that of kPanelVoices, or a pop-up would
    // speak another one's line.
    home.panels = {&roads.parent()->game_object(), &cars.parent()->game_object(),
                   &better.parent()->game_object(), &sounds.parent()->game_object()};
    for (std::size_t i = 0; i < kPanelVoices.size(); ++i)
        home.panelVoices[i] =
            &kit::sound(s, {.clip = kPanelVoices[i], .parent = &home_obj.transform()});
    home.popSound = &kit::sound(s, {.clip = "Popup_Show", .on = &canvas});

    // These three sources are shared by the shop and the upgrades. They stand apart from the
    // pop-ups, so closing one does not switch off the source that is playing.
    AudioSource& bought = kit::sound(s, {.name = "Bought_Sound", .clip = "Drive_Bought"});
    AudioSource& refused = kit::sound(s, {.name = "Refused_Sound", .clip = "Drive_Refused"});
    AudioSource& need = kit::sound(s, {.name = "Need_Coins_Voice", .clip = "Vo_need_more_coins"});
    shop.boughtSound = upgrades.boughtSound = &bought;
    shop.refusedSound = upgrades.refusedSound = &refused;
    shop.needCoinsVoice = upgrades.needCoinsVoice = &need;
    shop.choseSound = &kit::sound(s, {.name = "Chose_Sound", .clip = "Drive_Chose"});

    // A canvas of its own with order 80 puts the loading panel above everything on the home
    // canvas, whose order is 10.
    GameObject& loading = kit::canvas(s, {.name = "Loading_Canvas", .order = 80});
    home.loadingPanel = &add_loading_panel(s, loading.transform()).game_object();
}

}  // namespace

// The drive's pause menu and win menu name this scene by the same text, so a rename has to be made
// there as well.
SNACK_SCENE("Main_Page", build);
