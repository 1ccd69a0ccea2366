// The claw machines "Machine2" .. "Machine5": one builder, one table row per machine. A glass
// case of gifts with a claw on a carriage, the joystick and the arrow handles below, the grab
// and shuffle buttons, the move counters, the target board, the prize shelf, the play coins,
// and the two move shops that open when a counter runs out.
#include <array>
#include <string>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"
#include "game/economy/Flying_POp.h"
#include "game/economy/PopUpManager.h"
#include "game/kitchen/drink/Back_Key_Home.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/scenes/toys/claw/toy_parts.h"
#include "game/services/RewardedAdAdapter.h"
#include "game/toys/GameStartCash.h"
#include "game/toys/claw/BunnyIdentity.h"
#include "game/toys/claw/CheckMouse.h"
#include "game/toys/claw/ClawMachineHandler.h"
#include "game/toys/claw/ClawTrigger.h"
#include "game/toys/claw/CranEffect.h"
#include "game/toys/claw/Drag_Asf.h"
#include "game/toys/claw/GamePlayManager.h"
#include "game/toys/claw/GiftChute.h"
#include "game/toys/claw/MachineLightEffect.h"

namespace game {
namespace {

using namespace engine;
using kit::part;

// What sets one machine apart from the others.
struct Machine {
    // Ties the whole machine together: it forms the gift template paths ("GiftPrefebs/G3/..." for
    // 3), chooses the gift pictures and the prize shelf, and is what build<N> matches against. It
    // must be unique, because build lays out a scene for each row that matches.
    int number;
    Color background;
    // In every row the two angles mirror each other, right positive and left negative. They reach
    // the claw as _R_ArmAngle and _L_ArmAngle.
    float open_right, open_left;  // how far the arms open over the chute
};
// A new row needs its own SNACK_SCENE entry at the end of the file with the same number. A row
// without one is not reachable as a scene, and a scene whose number has no row is built empty.
const Machine kMachines[] = {
    {2, {0.99f, 0.82f, 0.9f, 1}, 30, -30},
    {3, {0.78f, 0.88f, 1.0f, 1}, 32, -32},
    {4, {1.0f, 0.9f, 0.72f, 1}, 28, -28},
    {5, {0.8f, 0.95f, 0.78f, 1}, 34, -34},
};

// The view: the case sits left of the middle, the controls under it, the shelf and the coin
// tray on the right.
constexpr Vec3 kCamera{2.0f, 1.2f, -10};
// A gift is 1.1 across, so spawn places 1.2 apart leave neighbours in a row 0.1 of room and they
// start without overlapping. A larger radius needs wider spacing in kSpawn, or the gifts push each
// other apart at the start. The chute's depth and its zone also fit this radius.
constexpr float kGiftRadius = 0.55f;
constexpr float kFloorTop = -0.45f;
// One line for the joystick, the arrows, the grab and shuffle buttons, the tutorial mask and two
// of the tutorial hands, so changing it moves them together.
constexpr float kControlsY = -2.85f;

// Where the ten gifts start, numbered 1 .. 10: three loose rows over the floor.
const std::array<Vec2, 10> kSpawn = {{{0.95f, 0.3f},
                                      {2.15f, 0.3f},
                                      {3.35f, 0.3f},
                                      {4.55f, 0.3f},
                                      {0.95f, 1.5f},
                                      {2.15f, 1.5f},
                                      {3.35f, 1.5f},
                                      {4.55f, 1.5f},
                                      {1.55f, 2.7f},
                                      {3.95f, 2.7f}}};

// The case's solid parts: the floor, the walls, the chute's divider and floor.
struct Wall {
    const char* name;
    // The centre and the full extents, not corners or half sizes.
    Vec2 at, size;
};
// The gap between these boxes is the chute. CaseLeft ends at x = -1.45 + 0.15 = -1.3 and CaseFloor
// begins at 2.8 - 2.5 = 0.3, so a gift let go between them falls past the floor to ChuteFloor,
// whose upper edge is at -1.6.
const Wall kWalls[] = {
    {"CaseFloor", {2.8f, kFloorTop - 0.25f}, {5.0f, 0.5f}},
    {"CaseRight", {5.45f, 2.0f}, {0.3f, 5.2f}},
    {"CaseLeft", {-1.45f, 1.0f}, {0.3f, 6.0f}},
    {"ChuteFloor", {-0.45f, -1.7f}, {1.7f, 0.2f}},
};

// The ten drop places of the play coins: the tray on the right, clear of every control.
std::array<Vec2, 10> coin_places() {
    std::array<Vec2, 10> out{};
    // Two rows of five: the remainder picks the column and the half picks the row. For i = 7 the
    // column is 2, so x = 7.75 + 1.1 = 8.85, the middle of the tray, and y = -0.8.
    for (int i = 0; i < 10; ++i)
        out[static_cast<std::size_t>(i)] = {7.75f + 0.55f * static_cast<float>(i % 5),
                                            i < 5 ? -0.1f : -0.8f};
    return out;
}

// Adds one factory per gift, 1 to 10, under a path that holds the machine number, so the four
// machines' templates never collide. No gift is made here: the factory's body runs when a template
// is instantiated, and it sets up that gift from nothing.
void register_gift_templates(int machine) {
    for (int n = 1; n <= 10; ++n) {
        const std::string path =
            "GiftPrefebs/G" + std::to_string(machine) + "/M_Bunny" + std::to_string(n);
        // A path that already resolves is left as it is, so opening the same machine again does
        // not register its templates twice.
        if (Resources::load(path)) continue;
        const std::string sprite = toys::gift_sprite(machine, n);
        // The sprite name and the number are captured by value because the factory runs long after
        // this loop's locals are gone. A capture by reference would dangle.
        Resources::add(path, {"M_Bunny" + std::to_string(n), [sprite, n](Scene& s) -> GameObject& {
                                  GameObject& gift = s.create("M_Bunny" + std::to_string(n));
                                  gift.set_tag("Bunny");
                                  // Layer 20 puts gifts over the case (10) and the bulbs (12), and
                                  // behind the chute wall (25) and the claw (31 to 33), so a
                                  // carried gift shows between the arms and passes behind the
                                  // wall.
                                  gift.add_component<SpriteRenderer>(sprite).sorting_order = 20;
                                  auto& c = gift.add_component<CircleCollider2D>();
                                  c.set_radius(kGiftRadius);
                                  c.set_material({.friction = 0.6f, .bounciness = 0.1f});
                                  // Counts from 1, the same number as in the object's name and the
                                  // template path, so it is not an index into a zero-based list.
                                  gift.add_component<BunnyIdentity>().Index = n;
                                  s.create("Mark", &gift.transform());
                                  return gift;
                              }});
    }
}

// The claw: the carriage on its rail, the head, the two arms and the grab zone between them.
struct Claw {
    // Plain pointers to objects that belong to the scene. build_machine passes them on to the claw
    // handler, and the carriage also to the joystick.
    GameObject* carriage;
    GameObject* head;
    GameObject* left;
    GameObject* right;
};
// Builds one arm; side is -1 for the left and 1 for the right, and it multiplies each x so that
// one set of numbers serves both. The arm object itself is the hinge: its picture is a child hung
// 0.5 below and its collider sits on the hinge, so turning this object swings both about the top.
GameObject& arm(Scene& s, Transform& arms, const char* name, const char* sprite, float side) {
    GameObject& a = s.create(name, &arms);
    a.transform().set_local_position({0.28f * side, 0, 0});
    kit::sprite(s, {.name = std::string(name) + "Pic",
                    .sprite = sprite,
                    .parent = &a.transform(),
                    .at = {0.05f * side, -0.5f, 0},
                    .order = 31});
    auto& poly = a.add_component<PolygonCollider2D>();
    // A hook from the hinge down and curling in under the gift.
    poly.set_points({{-0.06f * side, 0},
                     {0.08f * side, 0},
                     {-0.08f * side, -0.85f},
                     {0.2f * side, -1.02f},
                     {0.05f * side, -1.08f},
                     {-0.22f * side, -0.9f}});
    return a;
}

Claw claw(Scene& s) {
    kit::sprite(s, {.name = "ClawRail", .sprite = "claw_rail", .at = {2.0f, 4.4f, 0}, .order = 29});
    GameObject& carriage = kit::sprite(s, {.name = "ClawArm",
                                           .sprite = "claw_carriage",
                                           .at = {2.0f, ClawMachineHandler::kUp, 0},
                                           .order = 32});
    // Kinematic, so that scripts alone move the claw: gravity does not pull it down and the gifts
    // it bumps cannot shove it off its path.
    carriage.add_component<Rigidbody2D>().set_body_type(RigidbodyType2D::kinematic);
    GameObject& head = kit::sprite(s, {.name = "Claw",
                                       .sprite = "claw_head",
                                       .parent = &carriage.transform(),
                                       .at = {0, -0.55f, 0},
                                       .order = 33});
    head.add_component<CircleCollider2D>().set_radius(0.3f);
    GameObject& arms = s.create("Arms", &head.transform());
    arms.transform().set_local_position({0, -0.35f, 0});
    GameObject& left = arm(s, arms.transform(), "LeftArm", "claw_arm_left", -1);
    GameObject& right = arm(s, arms.transform(), "RightArm", "claw_arm_right", 1);
    // Width 0.55 just fits between the hinges, which are 0.28 to either side of the middle, so the
    // zone meets what is between the arms and not what lies beside them.
    GameObject& zone = kit::zone(s, {.name = "ClawTrigger",
                                     .parent = &arms.transform(),
                                     .at = {0, -0.85f, 0},
                                     .size = {0.55f, 0.35f}});
    zone.set_tag("ClawTrigger");
    zone.add_component<ClawTrigger>();
    return {&carriage, &head, &left, &right};
}

// A world button pressed through its box, sending `call` to `target` on release.
GameObject& control(Scene& s, const kit::SpriteDef& d, GameObject& target,
                    const std::string& call) {
    GameObject& o = kit::sprite(s, d);
    // The call is a method name held in a string, which the compiler does not check against the
    // target. Renaming a handler method means changing the strings given to control, to the
    // buttons and to bind as well.
    kit::touch(o, {.target = &target, .release = call});
    return o;
}

// A move shop: its panel, the ways to more moves, and the close button.
struct ShopDef {
    // Also the prefix of the parts' names: "ShufflePopUp" gives "ShufflePopUpPanel" and
    // "ShufflePopUpClose".
    std::string name;
    std::string title;
    std::string voice;
};
struct MoveShop {
    // The root that is switched on and off and scaled; it goes to PopUpManager. The other pointer
    // is the box inside it, where the caller puts its own buttons.
    GameObject* shop;
    Transform* panel;
};
// Makes only what both shops share: the titled panel, the spoken line and a close button that
// calls PopUpManager. The ways to get more moves are added by build_machine to the returned panel.
MoveShop move_shop(Scene& s, Transform& canvas, GameObject& manager, const ShopDef& d) {
    GameObject& shop = kit::element(s, canvas, {.name = d.name, .size = {560, 420}});
    Transform& panel =
        kit::titled_panel(s, shop.transform(), {.name = d.name + "Panel", .title = d.title});
    // Set on the shop object itself, so it is the shop's activation that starts the voice, with no
    // call from the code that opens it.
    kit::sound(s, {.clip = d.voice, .on = &shop, .on_activation = true});
    kit::button(s, panel,
                {.name = d.name + "Close",
                 .sprite = "button_no",
                 .at = {250, 180},
                 .size = {110, 110},
                 .target = &manager,
                 .call = "ClosePopUp"});
    shop.set_active(false);
    // Closed means both inactive and shrunk to nothing. Activating the shop is not enough to see
    // it: whatever opens it must also bring the scale back up.
    shop.transform().set_local_scale({0, 0, 1});
    return {&shop, &panel};
}

// The coin jar: what a hundred toy coins would buy, which is not on sale yet, so it takes
// nothing; with fewer coins the panel says so. Each has its close button.
void coin_popup(Scene& s, Transform& canvas, ShopManager& shop, std::vector<GameObject*> frozen) {
    // The root spans the whole 1280 x 720 canvas, with the dim layer made before the panel so that
    // the panel is drawn over it.
    GameObject& pop = kit::element(s, canvas, {.name = "CoinPopUp", .size = {1280, 720}});
    kit::layer(s, pop.transform(), {.name = "CoinPopUpDim", .sprite = "dim"});
    Transform& panel =
        kit::titled_panel(s, pop.transform(), {.name = "CoinPopUpPanel", .title = "Coin jar"});
    kit::sound(s, {.clip = "Vo_Coins_For_A_Toy", .on = &pop, .on_activation = true});
    kit::image(s, panel,
               {.name = "CoinPopUpCoin", .sprite = "toy_coin", .at = {-70, 70}, .size = {90, 90}});
    kit::text(s, panel,
              {.name = "CoinPopUpPrice",
               .text = "100",
               .at = {50, 70},
               .size = {160, 80},
               .font_size = 60});
    kit::text(s, panel,
              {.name = "CoinPopUpSoon",
               .text = "A big toy, coming soon",
               .at = {0, -10},
               .size = {500, 56},
               .font_size = 34});
    kit::button(s, panel,
                {.name = "CoinPopUpBuy",
                 .sprite = "button_yes",
                 .at = {-110, -120},
                 .size = {130, 130},
                 .target = &shop.game_object(),
                 .call = "OnClickBuyWithCoinBtn"});
    kit::button(s, panel,
                {.name = "CoinPopUpClose",
                 .sprite = "button_no",
                 .at = {110, -120},
                 .size = {130, 130},
                 .target = &shop.game_object(),
                 .call = "CloseCoinPopUp"});
    pop.set_active(false);

    // The second sheet, for too few coins, is a sibling of the first and not its child, so either
    // can be shown while the other is inactive.
    GameObject& low = kit::element(s, canvas, {.name = "ShopPanel", .size = {1280, 720}});
    kit::layer(s, low.transform(), {.name = "ShopPanelDim", .sprite = "dim"});
    Transform& low_panel = kit::titled_panel(s, low.transform(),
                                             {.name = "ShopPanelBox", .title = "More coins first"});
    kit::sound(s, {.clip = "Vo_Coins_For_A_Toy", .on = &low, .on_activation = true});
    kit::image(s, low_panel,
               {.name = "ShopPanelCoin", .sprite = "toy_coin", .at = {0, 40}, .size = {120, 120}});
    kit::button(s, low_panel,
                {.name = "ShopPanelClose",
                 .sprite = "button_no",
                 .at = {0, -120},
                 .size = {130, 130},
                 .target = &shop.game_object(),
                 .call = "CloseShopPanel"});
    low.set_active(false);
    // Both sheets belong to ShopManager, and their buttons call it. The move shops are run by
    // PopUpManager instead, so the two kinds of pop-up have separate owners.
    shop._CoinPopUp = &pop;
    shop._ShopPanel = &low;
    // These are the buttons of the shop underneath, not the machine's controls, which are listed
    // separately for the shelf and the move shops.
    for (GameObject* o : frozen)
        shop._Buttons.emplace_back(o);
}

// A big button on a shop with its caption.
GameObject& shop_button(Scene& s, Transform& panel, const std::string& name,
                        const std::string& sprite, const std::string& caption, float x) {
    // Comes back without a target or a call: a press does nothing until the caller binds it. At x
    // = -120 and 120 two of these, 170 wide, leave a gap of 70 between them.
    GameObject& b =
        kit::button(s, panel, {.name = name, .sprite = sprite, .at = {x, -10}, .size = {170, 170}});
    kit::text(s, panel,
              {.name = name + "Caption",
               .text = caption,
               .at = {x, -130},
               .size = {240, 60},
               .font_size = 40});
    return b;
}

// Lays out one machine from its row; just the number, the background and the arm angles vary. The
// order follows the wiring: objects are made first and then handed to the scripts that hold them,
// so the toy balance and the shelf come before the coins and the freeze list, and the controls
// before the pop-ups that freeze them. The claw handler is filled in stages, and its counters are
// set only once the overlay exists.
void build_machine(Scene& s, const Machine& m) {
    register_gift_templates(m.number);
    Camera& cam = kit::camera(s, {.background = m.background});
    cam.transform().set_position(kCamera);

    // The case and its solid parts.
    kit::sprite(s,
                {.name = "ClawCase", .sprite = "claw_case", .at = {2.0f, 1.55f, 0}, .order = 10});
    // Colliders alone, with no picture: the claw_case sprite shows the case. Changing a wall's box
    // does not change what the player sees.
    for (const Wall& w : kWalls) {
        GameObject& o = s.create(w.name);
        o.transform().set_position({w.at.x, w.at.y, 0});
        o.add_component<BoxCollider2D>().set_size(w.size);
    }
    // The chute's divider stands higher than the pile, lower than a carried gift.
    kit::sprite(s, {.name = "ChuteWall",
                    .sprite = "claw_chute_wall",
                    .at = {0.3f, kFloorTop + 0.975f, 0},
                    .box = {0.3f, 1.2f},
                    .scale = {1, 1.625f, 1},
                    .order = 25});
    // Spans x from -1.2 to 0.2, over the mouth of the chute, with its middle at 0.9, so the claw's
    // zone comes across it when the claw is above the drop.
    GameObject& stop = kit::zone(
        s, {.name = "StopClawInDropingArean", .at = {-0.5f, 0.9f, 0}, .size = {1.4f, 0.3f}});
    // A body of its own, so the claw's moving zone meets it.
    auto& still = stop.add_component<Rigidbody2D>();
    // Without gravity and with every axis frozen the body stays over the chute; left to itself it
    // would fall.
    still.set_gravity_scale(0);
    still.set_constraints(constraints2d::freeze_all);
    // A gift of radius 0.55 lying on the chute floor, whose top is at -1.6, has its centre at
    // -1.05, exactly the middle of this zone. Moving the floor or resizing the gifts means moving
    // the zone too.
    GameObject& chute =
        kit::zone(s, {.name = "GiftChute", .at = {-0.45f, -1.05f, 0}, .size = {1.5f, 0.7f}});
    auto& won = chute.add_component<GiftChute>();
    GameObject& praise = kit::sprite(
        s, {.name = "WonPraise", .sprite = "star_burst", .at = {-3.9f, 3.4f, 0}, .order = 80});
    praise.add_component<CranEffect>();
    praise.set_active(false);
    won.praise = &praise;

    // Bulbs down both sides of the case.
    GameObject& bulbs = s.create("Bulbs");
    // The first six go up the left side and the rest up the right. Bulb 8 is on the right with i %
    // 6 = 2, so y = -0.2 + 1.7 = 1.5.
    for (int i = 0; i < 12; ++i)
        kit::sprite(s,
                    {.name = "Bulb" + std::to_string(i),
                     .sprite = "bulb_on",
                     .parent = &bulbs.transform(),
                     .at = {i < 6 ? -1.55f : 5.55f, -0.2f + 0.85f * static_cast<float>(i % 6), 0},
                     .order = 12});
    auto& lights = s.create("MachineLights").add_component<MachineLightEffect>();
    lights._LightObj.emplace_back(&bulbs);
    // The same picture the bulbs are built with, so the lit state matches what is on screen at the
    // start.
    lights._Light = "bulb_on";
    lights._DimLight = "bulb_dim";

    // The toy balance, the shelf and the sounds the scripts find by name.
    ShopManager& shop = toys::toy_coin_bar(s, {.at = {8.9f, 5.45f, 0}});
    toys::Shelf shelf = toys::prize_shelf(
        s, {.machine = m.number, .button_at = {9.3f, 2.9f, 0}, .popup_at = {2.0f, 1.2f, 0}});
    struct Snd {
        const char* name;
        const char* clip;
        bool loop;
    };
    // The name is the key for lookups and the clip is what is heard, and they often differ:
    // "JumpBunny2" plays "Gift_Drop". A clip can be swapped freely, but a changed name is no
    // longer found. Only the claw's slide loops, since it lasts as long as the movement does.
    const Snd sounds[] = {
        {"ClawOpenAndPic", "Claw_Open", false},  {"RotateArm", "Claw_Turn", false},
        {"PicItem", "Claw_Pick", false},         {"ClawMachineLeftRight", "Claw_Slide", true},
        {"JumpBunny2", "Gift_Drop", false},      {"HandleSnd", "Claw_Handle", false},
        {"TargetSound", "Target_Ping", false},   {"DropBunnySnd", "Gift_Land", false},
        {"DropCoinSnd", "Coin_Rain", false},     {"WinGiftSnd", "Gift_Won", false},
        {"Vo_Well_Done", "Vo_Well_Done", false}, {"Vo_You_Caught_It", "Vo_You_Caught_It", false}};
    for (const Snd& snd : sounds)
        kit::sound(s, {.name = snd.name, .clip = snd.clip, .loop = snd.loop});

    // The claw machine and its claw.
    Claw c = claw(s);
    GameObject& machine_obj = s.create("ClawMachine");
    auto& machine = machine_obj.add_component<ClawMachineHandler>();
    machine._ClawArm = c.carriage;
    machine._R_ArmAngle = m.open_right;
    machine._L_ArmAngle = m.open_left;
    machine._ClawItem = {c.head, c.left, c.right};

    // The controls under the case.
    GameObject& panel = s.create("JoystickPanel");
    // The panel is shifted left by kMiddle and the joystick right by the same amount inside it, so
    // the joystick rests at world x = 0, on the track's centre, while its local x is kMiddle. Both
    // lines must use the same constant or the knob leaves the track.
    panel.transform().set_position({-Drag_Asf::kMiddle, kControlsY, 0});
    kit::sprite(s, {.name = "JoystickTrack",
                    .sprite = "joystick_base",
                    .at = {0, kControlsY, 0},
                    .order = 70});
    GameObject& joystick = s.create("joystick", &panel.transform());
    joystick.transform().set_local_position({Drag_Asf::kMiddle, 0, 0});
    joystick.add_component<BoxCollider2D>().set_size({1.5f, 1.5f});
    // The picture is a child of the object that has the touch box. Drag_Asf gets it as the part to
    // rotate, so tilting the stick does not tilt the box under the finger.
    GameObject& stick = kit::sprite(s, {.name = "Stick",
                                        .sprite = "joystick_knob",
                                        .parent = &joystick.transform(),
                                        .at = {0, 0.15f, 0},
                                        .order = 71});
    auto& drag = joystick.add_component<Drag_Asf>();
    drag.handMove = c.carriage;
    drag.rotate = &stick;
    machine._Handle = &joystick;
    // handle2 is the left arrow and handle1 the right, so the numbers run against the screen
    // order. CheckMouse is added without settings, which leaves the name, picture and place as the
    // only differences between the two.
    const std::pair<const char*, const char*> handles[] = {{"handle2", "arrow_button_left"},
                                                           {"handle1", "arrow_button_right"}};
    std::vector<GameObject*> handle_objs;
    for (int i = 0; i < 2; ++i) {
        GameObject& h =
            kit::sprite(s, {.name = handles[i].first,
                            .sprite = handles[i].second,
                            .at = {-5.7f + 1.65f * static_cast<float>(i), kControlsY, 0},
                            .box = {1.5f, 1.5f},
                            .order = 70});
        h.add_component<CheckMouse>();
        handle_objs.push_back(&h);
    }
    GameObject& grab = control(s,
                               {.name = "button-1",
                                .sprite = "grab_button",
                                .at = {4.35f, kControlsY, 0},
                                .box = {1.7f, 1.7f},
                                .order = 70},
                               machine_obj, "OnClickPicToy");
    machine._MoveDownBtn = &grab;
    GameObject& shuffle = control(s,
                                  {.name = "ShuffleBtn",
                                   .sprite = "shuffle_button_ready",
                                   .at = {6.6f, kControlsY, 0},
                                   .box = {1.6f, 1.6f},
                                   .order = 70},
                                  machine_obj, "ShuffleGift");

    // The gift board: the spawn places, the target board and its icon.
    GameObject& places = s.create("GiftSpawnPos");
    GameObject& gifts = s.create("Gifts");
    auto& board = s.create("GamePlayManager").add_component<GamePlayManager>();
    // Names count from 1 and the list from 0: kSpawn[0] becomes "Spawn1". The list keeps the
    // table's order.
    for (std::size_t i = 0; i < kSpawn.size(); ++i) {
        GameObject& p = s.create("Spawn" + std::to_string(i + 1), &places.transform());
        p.transform().set_position({kSpawn[i].x, kSpawn[i].y, 0});
        board._GiftSpawnPos.emplace_back(&p);
    }
    board._SpawnObj_Pos = &gifts;
    board._Machine = {&machine_obj};
    board._ShuffleBtn = &shuffle;
    // Busy comes first and ready second; the button itself starts with the ready picture.
    board._ShuffleBtnSprt = {"shuffle_button_busy", "shuffle_button_ready"};
    GameObject& target = kit::sprite(s, {.name = "TargetBoard",
                                         .sprite = "target_board",
                                         .at = {2.0f, 1.6f, 0},
                                         .scale = {1.5f, 1.5f, 1},
                                         .order = 95});
    GameObject& icons = s.create("BoardIcons", &target.transform());
    GameObject& icon = kit::sprite(s, {.name = "TargetIcon",
                                       .sprite = "",
                                       .parent = &icons.transform(),
                                       .at = {0, -0.2f, 0},
                                       .order = 96});
    kit::sound(s, {.name = "Vo_Catch_This_One", .clip = "Vo_Catch_This_One"});
    board._TargetBoard = &target;
    board._TagetBoardObj = {&icon};

    // The tutorial of the first visit: the joystick, then the grab button, then the shelf.
    GameObject& black = kit::sprite(s, {.name = "black",
                                        .sprite = "dim",
                                        .at = {kCamera.x, kCamera.y, 0},
                                        .scale = {20, 12, 1},
                                        .order = 60});
    // The dim sheet is centred on the camera at layer 60: over the case, the gifts and the claw,
    // but under the controls (70) and the tutorial hands (78), which stay bright.
    black.set_active(false);
    GameObject& mask = s.create("HandleMask1");
    // Repeats the grab button's position, which is written out here and not read from the button,
    // so the two must be moved together. The mask starts disabled.
    mask.transform().set_position({4.35f, kControlsY, 0});
    mask.add_component<SpriteMask>().set_enabled(false);
    struct Hand {
        const char* name;
        Vec3 at;
        const char* voice;
    };
    // Each hand sits 0.5 to the right of what it points at and 0.4 to 0.6 below: the joystick at x
    // = 0, the grab button at 4.35 and the shelf button at (9.3, 2.9). Move a control sideways and
    // its hand must follow.
    const Hand hands[] = {{"Indicatore1", {0.5f, kControlsY - 0.4f, 0}, "Vo_Move_The_Claw"},
                          {"HandleIndicator11", {4.85f, kControlsY - 0.5f, 0}, "Vo_Press_To_Grab"},
                          {"Toturial", {9.8f, 2.3f, 0}, "Vo_Open_Your_Shelf"}};
    for (const Hand& h : hands) {
        GameObject& hand = kit::hint(s, {.name = h.name, .at = h.at, .order = 78});
        kit::sound(s, {.clip = h.voice, .on = &hand, .on_activation = true});
    }

    // The play coins on their tray.
    kit::sprite(s,
                {.name = "CoinTray", .sprite = "coin_tray", .at = {8.85f, -0.45f, 0}, .order = 15});
    GameObject& cash_obj = s.create("GameStartCash");
    auto& cash = cash_obj.add_component<GameStartCash>();
    // Static because the component keeps a pointer to it, which must still be valid after this
    // function returns. It is made on the first visit and shared by all four machines.
    static const Prefab kCoin = toys::play_coin();
    cash._CoinPrefeb = &kCoin;
    // Reached by stepping up from the balance text, so this relies on toy_coin_bar having set
    // _CoinText and on the text being a direct child of the bar.
    cash._CoinBar = &shop._CoinText->transform().parent()->game_object();
    const std::array<Vec2, 10> spots = coin_places();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        GameObject& p = s.create("CoinSpot" + std::to_string(i + 1));
        p.transform().set_position({spots[i].x, spots[i].y, 0});
        cash._GeneratePos.emplace_back(&p);
    }

    // The controls the pop-ups freeze.
    std::vector<Ref<GameObject>> frozen = {shelf.button, &grab, &shuffle, &joystick};
    for (GameObject* h : handle_objs)
        frozen.emplace_back(h);
    shelf.manager->_DisableBtn = frozen;

    // The overlay: the counters, the ways out and the move shops.
    Transform& ui = kit::canvas(s, {.order = 10}).transform();
    const Vec2 top{0.5f, 1};
    struct Counter {
        const char* panel;
        const char* text;
        const char* icon;
        float x;
        // Filled in by the loop, which therefore has to take each counter by reference; with a
        // copy these would still be null when the claw handler is given them.
        GameObject* out = nullptr;
    };
    // The order counts: entry 0 becomes the claw's counter and entry 1 the shuffle's, by index,
    // after the loop. Both panels start hidden.
    Counter counters[] = {
        {"ClawMovePanel", "ClawMoveText", "grab_button", -150, nullptr},
        {"ShuffleMovePanel", "ShuffleMoveText", "shuffle_button_ready", 150, nullptr}};
    for (Counter& k : counters) {
        GameObject& p = kit::image(s, ui,
                                   {.name = k.panel,
                                    .sprite = "counter_panel",
                                    .anchor = top,
                                    .at = {k.x, -58},
                                    .size = {240, 88},
                                    .shown = false});
        kit::image(s, p.transform(),
                   {.name = std::string(k.panel) + "Icon",
                    .sprite = k.icon,
                    .at = {-70, 2},
                    .size = {70, 70}});
        k.out = &kit::text(
            s, p.transform(),
            {.name = k.text, .text = "0", .at = {30, 2}, .size = {120, 70}, .font_size = 52});
    }
    machine._ClawMoveText = counters[0].out;
    machine._ShuffleMoveText = counters[1].out;

    GameObject& back = kit::scene_button(s, ui,
                                         {.name = "buket-back",
                                          .sprite = "button_claw",
                                          .anchor = {0, 1},
                                          .at = {80, -80},
                                          .size = {110, 110}},
                                         "ClawMachineSelection");
    kit::scene_button(s, ui,
                      {.name = "HomeBTn",
                       .sprite = "button_toys",
                       .anchor = {0, 1},
                       .at = {80, -210},
                       .size = {110, 110}},
                      "Mini_Games");
    auto& key = s.create("Back_Key").add_component<Back_Key_Home>();
    // The back key is tied to the on-screen back button, so both lead to the machine selection;
    // the toys button is not involved.
    key.Home_Button = &back;
    key.Home_Call = "LoadNextScene";

    // Canvas order 30 against the overlay's 10, so an open shop covers the counters and the exit
    // buttons.
    GameObject& shops_canvas = kit::canvas(s, {.name = "ShopCanvas", .order = 30});
    auto& popups = s.create("PopUpManager").add_component<PopUpManager>();
    popups._DisableBtn = frozen;
    MoveShop grabs =
        move_shop(s, shops_canvas.transform(), popups.game_object(),
                  {.name = "ClawMovePopUp", .title = "More grabs!", .voice = "Vo_More_Grabs"});
    Transform& grabs_panel = *grabs.panel;
    GameObject& buy = shop_button(s, grabs_panel, "BuyGrabsBtn", "toy_coin", "40", -120);
    // The "40" on the button is only a caption. The price is decided in the method called here, so
    // changing one does not change the other.
    part<Button>(buy).bind(popups.game_object(), "GetClawMoveWith40Coin");
    GameObject& flip = kit::image(
        s, grabs_panel,
        {.name = "FlyingCoin", .sprite = "toy_coin", .at = {-205, -130}, .size = {60, 60}});
    auto& flipbook = flip.add_component<Flying_POp>();
    flipbook.CoinFlying = &flip;
    // The first turn frame is used again at the end, so the coin goes face, turn 1, turn 2, turn 1
    // and joins the face smoothly when the frames repeat.
    flipbook.CoinSprite = {"toy_coin", "toy_coin_turn_1", "toy_coin_turn_2", "toy_coin_turn_1"};
    GameObject& grab_video =
        shop_button(s, grabs_panel, "GrabVideoBtn", "button_play", "Video", 120);
    // The press goes to the button's own object, where the adapter added next supplies
    // CallRewardedAd. The reward takes a different route: the adapter is bound to the claw
    // machine, which adds the moves.
    part<Button>(grab_video).bind(grab_video, "CallRewardedAd");
    auto& grab_ad = grab_video.add_component<RewardedAdAdapter>();
    grab_ad.PlacementName = "ClawMoves";
    grab_ad.bind(machine_obj, "AddClawMoveToGame");

    MoveShop shuffles =
        move_shop(s, shops_canvas.transform(), popups.game_object(),
                  {.name = "ShufflePopUp", .title = "More shuffles!", .voice = "Vo_More_Shuffles"});
    Transform& shuffles_panel = *shuffles.panel;
    GameObject& shuffle_video =
        shop_button(s, shuffles_panel, "ShuffleVideoBtn", "button_play", "Video", 120);
    GameObject& jar = shop_button(s, shuffles_panel, "CoinPopUpBtn", "button_coins", "100", -120);
    part<Button>(jar).bind(shop.game_object(), "ShowCoinPopUp");
    // Comes after both shuffle shop buttons because it takes pointers to them, and after that shop
    // on the same canvas, so the coin sheets are drawn over the shop they are opened from.
    coin_popup(s, shops_canvas.transform(), shop, {&jar, &shuffle_video});
    part<Button>(shuffle_video).bind(shuffle_video, "CallRewardedAd");
    auto& shuffle_ad = shuffle_video.add_component<RewardedAdAdapter>();
    shuffle_ad.PlacementName = "ShuffleMoves";
    shuffle_ad.bind(machine_obj, "AddShuffleMoveToGame");
    popups._ClawMovePopUp = grabs.shop;
    popups._ShufflePopUp = shuffles.shop;
}

// One builder per scene name, each with its row of the table.
template <int N>
void build(Scene& s) {
    // The number is a template argument, so each scene gets a plain function that needs no
    // parameter beyond the scene. build<4> skips the rows for 2, 3 and 5 and builds the one whose
    // arms open to 28 and -28.
    for (const Machine& m : kMachines)
        if (m.number == N) build_machine(s, m);
}

}  // namespace
}  // namespace game

// The digit in the scene name and the template argument are separate and must be kept equal by
// hand: the name is what other scenes load, the argument picks the row.
SNACK_SCENE("Machine2", game::build<2>);
SNACK_SCENE("Machine3", game::build<3>);
SNACK_SCENE("Machine4", game::build<4>);
SNACK_SCENE("Machine5", game::build<5>);
