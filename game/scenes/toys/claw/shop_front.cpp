#include "game/scenes/toys/claw/shop_front.h"

#include <array>
#include <string>

#include "engine/fx/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/scenes/toys/claw/toy_parts.h"
#include "game/toys/AnimationManager.h"

namespace game::toys {

using namespace engine;
using kit::part;

namespace {

// The street: a window on the lower half of the room from the left edge to the shop's side
// panel, and the row that scrolls in it; what lies beyond the window is off the screen or
// under the side panel. The row starts slid to its far end and glides back to its start.
constexpr Vec2 kStreetAt{-115, -195};
constexpr Vec2 kStreetSize{1050, 270};
constexpr Vec2 kRowSize{1400, 270};
constexpr float kStreetFloor = -80;  // where the stalls stand, from the row's middle

constexpr Vec2 kSidePanelAt{540, -185};
constexpr Vec2 kSidePanelSize{240, 300};

// The treats along the street, treat 1 first.
struct Treat {
    const char* sprite;
    float x;  // from the row's left edge
};
const std::array<Treat, 4> kTreats = {{{"cotton_candy_1", 110},
                                       {"cotton_candy_2", 260},
                                       {"cotton_candy_3", 410},
                                       {"cotton_candy_4", 560}}};
constexpr Vec2 kTreatSize{128, 160};

// The ticket house and the three stands its tickets jump to.
constexpr float kHouseX = 770;
constexpr Vec2 kHouseSize{210, 229};
const std::array<float, 3> kStands = {960, 1110, 1260};
const std::array<const char*, 3> kBunnies = {"shop_bunny_1", "shop_bunny_2", "shop_bunny_3"};
constexpr Vec2 kBunnySize{98, 140};
constexpr float kWalkFrom = 60;
constexpr float kWalkTime = 6;

// The big shop: the prizes of every machine, in a row that scrolls.
constexpr Vec2 kBigShopSize{1040, 560};
constexpr int kShownPerMachine = 4;

// A bunny that waits on its stand and hops with joy when a ticket reaches it.
AnimationClip hop() {
    AnimationClip c;
    c.name = "take";
    c.add(AnimatedProperty::scale_y, {{0, 1}, {0.15f, 0.85f}, {0.35f, 1.15f}, {0.6f, 1}});
    c.add(AnimatedProperty::rotation_z, {{0, 0}, {0.3f, 8}, {0.6f, 0}});
    return c;
}

AnimationClip still() {
    AnimationClip c;
    c.name = "wait";
    c.length = 1;
    c.add(AnimatedProperty::scale_y, {{0, 1}, {0.5f, 1.03f}, {1, 1}});
    c.loop = true;
    return c;
}

// The walk to the ticket house: across the street with a little bounce to each step.
AnimationClip walk(float from, float to) {
    AnimationClip c;
    c.name = "walk";
    std::vector<Keyframe> steps;
    for (int i = 0; i <= 12; ++i)
        steps.push_back({kWalkTime * static_cast<float>(i) / 12,
                         kStreetFloor + 20 + (i % 2 == 0 ? 0.0f : 12.0f)});
    c.add(AnimatedProperty::position_x, {{0, from}, {kWalkTime, to}});
    c.add(AnimatedProperty::position_y, steps);
    c.event(kWalkTime, "ReachOnTickHouse");
    return c;
}

GameObject& stall_image(Scene& s, Transform& row, const std::string& name,
                        const std::string& sprite, Vec2 at, Vec2 size) {
    GameObject& o = kit::image(
        s, row, {.name = name, .sprite = sprite, .anchor = {0, 0.5f}, .at = at, .size = size});
    part<Image>(o).raycast_target = false;
    return o;
}

// The treat shown big: the dim sheet, the treat with its sparkles, and the hand on it.
void big_treat(Scene& s, BunnyShopScene& front) {
    GameObject& canvas = kit::canvas(s, {.name = "TreatCanvas", .order = 35});
    GameObject& black = kit::layer(s, canvas.transform(), {.name = "BlackScreen", .sprite = "dim"});
    black.set_active(false);
    GameObject& treat =
        kit::element(s, canvas.transform(), {.name = "CottonCandyImg", .size = {420, 460}});
    GameObject& pic = kit::button(s, treat.transform(),
                                  {.name = "CandyPicture",
                                   .sprite = kTreats[0].sprite,
                                   .size = {320, 400},
                                   .target = &front.game_object(),
                                   .call = "CandyClick"});
    (void)pic;
    GameObject& sparkles =
        kit::element(s, treat.transform(), {.name = "CandySparkles", .size = {420, 460}});
    const std::array<Vec2, 8> spots = {{{-190, 150},
                                        {180, 170},
                                        {-210, -40},
                                        {205, 10},
                                        {-150, -190},
                                        {160, -170},
                                        {0, 225},
                                        {-60, -225}}};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        GameObject& st = kit::image(s, sparkles.transform(),
                                    {.name = "Sparkle" + std::to_string(i + 1),
                                     .sprite = "sparkle",
                                     .at = spots[i],
                                     .size = {60, 60}});
        part<Image>(st).raycast_target = false;
    }
    sparkles.set_active(false);
    GameObject& hand = kit::image(
        s, treat.transform(),
        {.name = "CandyHand", .sprite = "hint_hand", .at = {120, -150}, .size = {90, 105}});
    part<Image>(hand).raycast_target = false;
    kit::sound(s, {.clip = "Treat_Up", .on = &treat, .on_activation = true});
    kit::sound(s, {.clip = "Vo_Tap_The_Treat", .on = &hand, .on_activation = true});
    hand.set_active(true);  // shown and said each time a treat comes up
    treat.set_active(false);
    front._BlackScreen = &black;
    front._CottonCandyImg = &treat;
    for (const Treat& t : kTreats)
        front._CottonSprt.emplace_back(t.sprite);
}

// The big shop: a panel with the machines' prizes in a scrolling row, and its close button.
void big_shop(Scene& s, Transform& popups, BunnyShopScene& front) {
    // The room behind dims; the shop's scroll view moves the row in the panel's window.
    GameObject& shop = kit::element(s, popups, {.name = "BigShop", .size = {1280, 720}});
    kit::layer(s, shop.transform(), {.name = "BigShopDim", .sprite = "dim"});
    GameObject& board = kit::image(
        s, shop.transform(), {.name = "BigShopPanel", .sprite = "panel", .size = kBigShopSize});
    kit::sound(s, {.clip = "Vo_Look_In_The_Shop", .on = &shop, .on_activation = true});
    kit::label(s, board.transform(),
               {.name = "BigShopTitle",
                .text = "Toys to win",
                .at = {0, 215},
                .size = {600, 70},
                .font_size = 50});
    GameObject& window = kit::element(
        s, board.transform(), {.name = "BigShopWindow", .at = {0, -30}, .size = {900, 380}});
    auto& scroll = shop.add_component<ScrollRect>();
    scroll.vertical = false;
    scroll.viewport = &part<RectTransform>(window);
    const float width = 180.0f * 4 * kShownPerMachine;
    GameObject& row = kit::element(s, window.transform(),
                                   {.name = "BigShopRow",
                                    .anchor = {0, 0.5f},
                                    .at = {BunnyShopScene::kBigShopRest, 0},
                                    .size = {width, 380},
                                    .pivot = {0, 0.5f}});
    scroll.content = &part<RectTransform>(row);
    scroll.set_enabled(false);
    int k = 0;
    for (int m = 2; m <= 5; ++m)
        for (int n = 1; n <= kShownPerMachine; ++n, ++k) {
            const float x = 90 + 180.0f * static_cast<float>(k);
            const std::string id = std::to_string(m) + "_" + std::to_string(n);
            GameObject& g = stall_image(s, row.transform(), "BigShopGift" + id, gift_sprite(m, n),
                                        {x, 30}, {140, 140});
            (void)g;
            GameObject& price = kit::image(s, row.transform(),
                                           {.name = "BigShopTag" + id,
                                            .sprite = "price_tag",
                                            .anchor = {0, 0.5f},
                                            .at = {x, -95},
                                            .size = {130, 70}});
            part<Image>(price).raycast_target = false;
            kit::text(s, price.transform(),
                      {.name = "BigShopPrice" + id,
                       .text = std::to_string(prize_price(n)),
                       .size = {120, 60},
                       .font_size = 36});
        }
    kit::button(s, board.transform(),
                {.name = "BigShopClose",
                 .sprite = "button_no",
                 .at = {455, 215},
                 .size = {110, 110},
                 .target = &front.game_object(),
                 .call = "CloseBigShop"});
    shop.set_active(false);
    front._BigShop = &shop;
    front._BScrollContent = &row;
}

}  // namespace

BunnyShopScene& bunny_shop_front(Scene& s, const FrontDef& d) {
    GameObject& obj = s.create("BunnyShopFront");
    auto& front = obj.add_component<BunnyShopScene>();

    // The street on a canvas of its own, in world units, so the tickets hop in world units.
    GameObject& canvas = kit::canvas(s, {.name = "FrontCanvas", .order = 5});
    part<Canvas>(canvas).render_mode = RenderMode::screen_space_camera;
    GameObject& street =
        kit::image(s, canvas.transform(),
                   {.name = "ShopStreet", .sprite = "", .at = kStreetAt, .size = kStreetSize});
    part<Image>(street).color = {1, 1, 1, 0};  // the window itself is not drawn
    auto& scroll = street.add_component<ScrollRect>();
    scroll.vertical = false;
    GameObject& row = kit::element(s, street.transform(),
                                   {.name = "ShopRow",
                                    .anchor = {0, 0.5f},
                                    .at = {kStreetSize.x - kRowSize.x, 0},
                                    .size = kRowSize,
                                    .pivot = {0, 0.5f}});
    scroll.content = &part<RectTransform>(row);
    Transform& r = row.transform();
    GameObject& back = stall_image(s, r, "ShopStreetBack", "shop_street", {0, 0}, kRowSize);
    part<RectTransform>(back).pivot = {0, 0.5f};

    // The treats, each a button that brings it up big.
    for (std::size_t i = 0; i < kTreats.size(); ++i)
        kit::button(s, r,
                    {.name = "Treat" + std::to_string(i + 1),
                     .sprite = kTreats[i].sprite,
                     .anchor = {0, 0.5f},
                     .at = {kTreats[i].x, kStreetFloor + 85},
                     .size = kTreatSize,
                     .target = &obj,
                     .call = "OnClickCandy",
                     .arg = static_cast<int>(i + 1)});
    GameObject& treat_hand = kit::image(s, r,
                                        {.name = "BunnyIndicatore",
                                         .sprite = "hint_hand",
                                         .anchor = {0, 0.5f},
                                         .at = {kTreats[0].x + 55, kStreetFloor + 20},
                                         .size = {84, 98}});
    part<Image>(treat_hand).raycast_target = false;
    kit::sound(s, {.clip = "Vo_Tap_A_Treat", .on = &treat_hand, .on_activation = true});
    treat_hand.set_active(true);  // shown from the start, and said as the room opens

    // The ticket house, its shine and its hand, the ticket template and where tickets start.
    GameObject& shine = stall_image(s, r, "TickethouseShine", "ticket_shine",
                                    {kHouseX, kStreetFloor + 110}, {280, 280});
    part<Image>(shine).set_enabled(false);
    GameObject& house = kit::button(s, r,
                                    {.name = "TicketBtn",
                                     .sprite = "ticket_house",
                                     .anchor = {0, 0.5f},
                                     .at = {kHouseX, kStreetFloor + 105},
                                     .size = kHouseSize});
    part<Button>(house).set_enabled(false);
    GameObject& house_hand = kit::image(s, r,
                                        {.name = "TicketHouseIndicatore1",
                                         .sprite = "hint_hand",
                                         .anchor = {0, 0.5f},
                                         .at = {kHouseX + 70, kStreetFloor + 30},
                                         .size = {84, 98}});
    part<Image>(house_hand).raycast_target = false;
    kit::sound(s, {.clip = "Vo_Tap_The_Ticket_House", .on = &house_hand, .on_activation = true});
    house_hand.set_active(false);
    GameObject& ticket_pos =
        stall_image(s, r, "BunnyTicketPos", "", {kHouseX, kStreetFloor + 95}, {10, 10});
    part<Image>(ticket_pos).color = {1, 1, 1, 0};
    GameObject& tickets = kit::element(s, r, {.name = "BunnyTicket", .size = kRowSize});
    GameObject& ticket =
        stall_image(s, tickets.transform(), "BunnyTicketPrefeb", "bunny_ticket", {0, 0}, {90, 52});
    ticket.set_active(false);
    kit::sound(s, {.clip = "Ticket_Jump", .on = &ticket, .on_activation = true});

    // The stands and their bunnies, who pop up one by one and take the tickets.
    for (std::size_t i = 0; i < kStands.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject& stand = stall_image(s, r, "BunnyHolder_" + n, "bunny_holder",
                                        {kStands[i], kStreetFloor - 5}, {140, 60});
        GameObject& bunny = kit::image(s, stand.transform(),
                                       {.name = "StandBunny" + n,
                                        .sprite = kBunnies[i],
                                        .at = {0, 10},
                                        .size = kBunnySize,
                                        .pivot = {0.5f, 0}});
        part<Image>(bunny).raycast_target = false;
        auto& anim = bunny.add_component<Animator>();
        anim.add_state("wait", still());
        anim.add_state("take", hop());
        anim.add_transition({.from = "wait", .to = "take", .parameter = "TakeTicket"});
        kit::sound(s, {.clip = "Bunny_Pop", .on = &bunny, .on_activation = true});
        bunny.set_active(false);
        front._bunny.emplace_back(&bunny);
    }

    // The bunny who walks to the ticket house.
    GameObject& walker = kit::image(s, r,
                                    {.name = "WalkingBunny",
                                     .sprite = "shop_bunny_1",
                                     .anchor = {0, 0.5f},
                                     .at = {kWalkFrom, kStreetFloor + 20},
                                     .size = kBunnySize});
    part<Image>(walker).raycast_target = false;
    walker.add_component<Animator>().add_state("walk", walk(kWalkFrom, kHouseX - 130));
    auto& tickets_script = walker.add_component<AnimationManager>();
    part<Button>(house).bind(walker, "OnClickTickHouse");
    (void)tickets_script;

    front._StopScrolling = &street;
    front._Scrollbar = &street;
    front._Content = &row;

    big_treat(s, front);
    big_shop(s, *d.popups, front);

    // The side panel over the street's far end, with the big shop's button and the play button.
    GameObject& side_canvas = kit::canvas(s, {.name = "FrontSideCanvas", .order = 6});
    GameObject& side = kit::image(
        s, side_canvas.transform(),
        {.name = "ShopSide", .sprite = "panel", .at = kSidePanelAt, .size = kSidePanelSize});
    (void)d.ui;
    GameObject& open = kit::button(s, side.transform(),
                                   {.name = "BigShopBtn",
                                    .sprite = "big_shop_button",
                                    .at = {-15, 72},
                                    .size = {120, 120},
                                    .target = &obj,
                                    .call = "OpenBigShop"});
    GameObject& play = kit::button(s, side.transform(),
                                   {.name = "PlayBtn",
                                    .sprite = "button_play",
                                    .at = {-15, -72},
                                    .size = {130, 130},
                                    .target = &obj,
                                    .call = "OnClickPlayBtn"});
    front._ShopOpenBtn = &open;
    front._PlayBtn = &play;
    front._HomeBtn = d.home;
    return front;
}

}  // namespace game::toys
