/*
 * Builds the gift pop-up, in which a child picks one of four boxes and a vehicle comes out. It
 * creates each picture, button, effect and voice, mostly hidden, and stores them in the fields of
 * one GiftScript, which the buttons call by method name. The script sits on an object outside the
 * panel, so it stays active while the panel is hidden. Boxes and vehicles go into lists whose
 * order is their index. The panel is returned switched off, and what follows the gift is a call on
 * the host.
 */
#include "game/scenes/hub/gift_panel.h"

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/tween/fluent.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/drive/vehicle_catalog.h"
#include "game/kitchen/packing/Getreward.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/services/RewardedAdAdapter.h"

namespace game {

using namespace engine;
using kit::part;

namespace {

// The four gift boxes, each its own wrapping.
constexpr std::array<const char*, 4> kWrap = {"red", "blue", "green", "purple"};
// Centres are 220 apart, so boxes 180 wide have 40 between them. Each position belongs to the
// wrapping with the same index.
constexpr std::array<float, 4> kBoxX = {-330, -110, 110, 330};
constexpr float kBoxY = -30;
constexpr Vec2 kBoxSize{180, 180};
// Where the chosen box opens and the vehicle comes out of it.
constexpr Vec2 kOpenAt{0, -120};
// Larger than the boxes on offer; lid_off has to be given this height, not that of kBoxSize.
constexpr Vec2 kOpenSize{210, 210};
// Shared by the shine, the glow, the vehicles and the bursts, so that they stay centred on each
// other.
constexpr Vec2 kCarAt{0, 70};
constexpr Vec2 kCarSize{340, 210};
constexpr Vec2 kClaimAt{-300, -205};
constexpr Vec2 kVideoAt{300, -205};
constexpr Vec2 kClaimSize{230, 130};

// For images that are only looked at. With the raycast off, a press goes through to whatever lies
// behind, such as the box under its lid.
GameObject& picture(Scene& s, Transform& parent, const kit::ImageDef& d) {
    GameObject& o = kit::image(s, parent, d);
    part<Image>(o).raycast_target = false;
    return o;
}

// A wrapped box: the box with its lid on top, the lid a child "Lid" so an opening can lift it.
GameObject& wrapped_box(Scene& s, Transform& parent, kit::ImageDef d, const char* wrap) {
    d.sprite = std::string("gift_box_") + wrap;
    // A definition with a call becomes a button and one without becomes a plain picture, so the
    // boxes on offer and their larger copies share this code.
    GameObject& box = d.call.empty() ? picture(s, parent, d) : kit::button(s, parent, d);
    // Sized from the box: for 180 by 180 the lid is about 202 by 76 and sits 65 above the centre.
    picture(s, box.transform(),
            {.name = "Lid",
             .sprite = std::string("gift_lid_") + wrap,
             .at = {0, d.size.y * 0.36f},
             .size = {d.size.x * 1.12f, d.size.y * 0.42f}});
    return box;
}

// Keys are shares of the box's height. At 210 the lid starts at 75.6, dips to 63, flies up to 273
// and settles at 241.5. The first key must equal the lid's place in wrapped_box, or the lid would
// jump as the clip starts.
AnimationClip lid_off(float height) {
    AnimationClip c;
    c.name = "open";
    c.add(AnimatedProperty::position_y,
          {{0, height * 0.36f},
           {0.15f, height * 0.3f},
           {0.6f, height * 1.3f},
           {0.9f, height * 1.15f}},
          "Lid");
    // The last argument names the child to move. The squash below has none, so it acts on the box
    // itself.
    c.add(AnimatedProperty::rotation_z, {{0, 0}, {0.15f, 4}, {0.6f, -24}, {0.9f, -18}}, "Lid");
    // The box squats as the lid goes, then stands up again.
    c.add(AnimatedProperty::scale_y, {{0, 1}, {0.15f, 0.88f}, {0.4f, 1.06f}, {0.6f, 1}});
    return c;
}

// Sets up a single burst that waits to be played: no steady flow, no loop, and the whole count at
// time 0.
ParticleSystem& sparkles(GameObject& o, int count, float speed, Color color) {
    auto& ps = o.add_component<ParticleSystem>();
    ps.main.play_on_awake = false;
    ps.main.looping = false;
    ps.main.duration = 0.8f;
    ps.main.start_lifetime = 0.8f;
    ps.main.start_speed = speed;
    ps.main.start_size = 0.25f;
    ps.main.start_color = color;
    ps.emission.rate_over_time = 0;
    ps.emission.bursts = {{0, count}};
    return ps;
}

// A hand that points down at a spot and bobs there.
GameObject& pointing_hand(Scene& s, Transform& parent, Vec2 at) {
    // The pivot is near the tip of the finger, so after the half turn below the tip is still at
    // the given spot.
    GameObject& hand = picture(s, parent,
                               {.name = "Gift_Hint",
                                .sprite = "hint_hand",
                                .at = at,
                                .size = {90, 105},
                                .pivot = {0.45f, 0.95f},
                                .shown = false});
    hand.transform().set_local_euler_angles({0, 0, 180});
    // Swings between the spot and 24 above it, 0.45 seconds each way, without end.
    tween::local_move_y(hand.transform(), at.y + 24, 0.45f)
        .ease(Ease::InOutSine)
        .loops(-1, LoopType::Yoyo);
    return hand;
}

AudioSource& voice(Scene& s, Transform& parent, const char* clip) {
    return kit::sound(s, {.name = clip, .clip = clip, .parent = &parent});
}

}  // namespace

// The price and the placement come from the definition. The host may be null, and then Go and "no
// thanks" have no outside call to make.
GiftPanel add_gift_panel(Scene& s, Transform& canvas, const GiftPanelDef& d) {
    GameObject& gift_obj = kit::element(s, canvas, {.name = "Gift", .size = {10, 10}});
    kit::sound(s, {.clip = "GiftOpen", .on = &gift_obj});
    auto& gift = gift_obj.add_component<GiftScript>();
    gift.price_to_unlock = d.price;

    GameObject& panel = kit::layer(s, canvas, {.name = "gift_panle", .sprite = "dim"});
    GameObject& win = kit::image(s, panel.transform(),
                                 {.name = "winMenu", .sprite = "panel", .size = {1000, 640}});
    // The window lets presses through to the dark veil behind it, which keeps them from the scene
    // below.
    part<Image>(win).raycast_target = false;
    Transform& w = win.transform();
    kit::label(s, w,
               {.name = "Gift_Title",
                .text = "A gift for you!",
                .at = {0, 262},
                .size = {700, 70},
                .font_size = 48,
                .voice = "Vo_A_Gift_For_You"});

    gift.gift_panle = &panel;
    gift.winMenu = &win;

    // The shine and the glow go first: everything else stands in front of them.
    gift.shine = &picture(s, w,
                          {.name = "shine",
                           .sprite = "gift_shine",
                           .at = kCarAt,
                           .size = {520, 520},
                           .shown = false});
    // One full turn in 8 seconds. FastBeyond360 is needed because a turn of 360 degrees ends at
    // the angle it began with, and the linear ease hides the seam between loops.
    tween::local_rotate(gift.shine->transform(), {0, 0, -360}, 8, RotateMode::FastBeyond360)
        .ease(Ease::Linear)
        .loops(-1);
    gift.base_obj = &picture(s, w,
                             {.name = "base_obj",
                              .sprite = "gift_glow",
                              .at = kCarAt,
                              .size = {420, 300},
                              .shown = false});

    // The script has four separate fields for the boxes; this table of pointers lets the loop fill
    // them by index.
    std::array<Ref<GameObject>*, 4> closed = {&gift.box1, &gift.box2, &gift.box3, &gift.box4};
    // Makes three copies of each box: one to choose, one to stand in the middle and one that
    // opens. All use the same index, which is also the argument of Box_Selection, so the order of
    // the lists must not change.
    for (std::size_t i = 0; i < kWrap.size(); ++i) {
        // Names count from 1 but the argument from 0, so "box1" sends 0.
        const std::string n = std::to_string(i + 1);
        *closed[i] = &wrapped_box(s, w,
                                  {.name = "box" + n,
                                   .at = {kBoxX[i], kBoxY},
                                   .size = kBoxSize,
                                   .target = &gift_obj,
                                   .call = "Box_Selection",
                                   .arg = static_cast<int>(i)},
                                  kWrap[i]);
        gift.boxs.push_back(&wrapped_box(
            s, w, {.name = "Chosen_Box_" + n, .at = kOpenAt, .size = kOpenSize, .shown = false},
            kWrap[i]));
        GameObject& opening = wrapped_box(
            s, w, {.name = "Open_Box_" + n, .at = kOpenAt, .size = kOpenSize, .shown = false},
            kWrap[i]);
        opening.add_component<Animator>().add_state("open", lid_off(kOpenSize.y));
        gift.AnimateBoxs.push_back(&opening);
    }

    // The index of a vehicle in cars_array is its place in the catalogue, so both must keep the
    // same order.
    for (const drive::VehicleLook& look : drive::vehicle_looks()) {
        GameObject& car = picture(s, w,
                                  {.name = look.key,
                                   .sprite = look.icon_sprite,
                                   .at = kCarAt,
                                   .size = kCarSize,
                                   .shown = false});
        part<Image>(car).preserve_aspect = true;
        // Scaled to nothing across and up, so a vehicle that is switched on stays invisible until
        // something makes it grow.
        car.transform().set_local_scale({0, 0, 1});
        gift.cars_array.push_back(&car);
    }

    GameObject& claim = kit::button(s, w,
                                    {.name = "clam",
                                     .sprite = "button_coins",
                                     .at = kClaimAt,
                                     .size = kClaimSize,
                                     .shown = false,
                                     .target = &gift_obj,
                                     .call = "clam_vehical"});
    gift.clam = &claim;
    // A child of the claim button, so it appears and hides with it. The text is written once here
    // from the same price the script received.
    gift.price_text = &part<Text>(kit::text(s, claim.transform(),
                                            {.name = "Gift_Price",
                                             .text = std::to_string(d.price),
                                             .at = {30, 2},
                                             .size = {130, 60},
                                             .font_size = 40}));

    GameObject& video = kit::button(s, w,
                                    {.name = "clame",
                                     .sprite = "button_video",
                                     .at = kVideoAt,
                                     .size = kClaimSize,
                                     .shown = false});
    // A press runs CallRewardedAd on this adapter, and the call bound to the adapter is Coin on
    // the Getreward beside it. The button itself is never bound to the reward.
    auto& ad = video.add_component<RewardedAdAdapter>();
    ad.PlacementName = d.placement;
    // Coin takes no argument, so this field is what marks the reward as the vehicle gift.
    video.add_component<Getreward>().RewardInteger = Getreward::VehicleGift;
    ad.bind(video, "Coin", std::nullopt, "Getreward");
    part<Button>(video).bind(video, "CallRewardedAd");
    gift.clame = &video;

    gift.nothanks = &kit::button(s, w,
                                 {.name = "LATER",
                                  .sprite = "button_no",
                                  .at = {420, 245},
                                  .size = {120, 120},
                                  .shown = false,
                                  .target = &gift_obj,
                                  .call = "NoThanks_func"});
    gift.go = &kit::button(s, w,
                           {.name = "GO",
                            .sprite = "button_go",
                            .at = {0, -215},
                            .size = {160, 160},
                            .shown = false,
                            .target = &gift_obj,
                            .call = "Go_func"});

    GameObject& star = kit::element(s, w, {.name = "effect_collect_star", .at = kCarAt});
    gift.clamEffect = &sparkles(star, 30, 4, {1, 0.85f, 0.25f, 1});
    kit::sound(s, {.clip = "GiftClaim", .on = &star});
    sparkles(kit::element(s, w, {.name = "flash", .at = kCarAt}), 16, 6, kit::kWhite);
    // Unlike the bursts, this is a steady flow of 14 a second that keeps its default start, and
    // the object is hidden until the script needs it.
    GameObject& bubbles = kit::element(s, w, {.name = "bubbles", .at = kOpenAt, .shown = false});
    auto& rise = bubbles.add_component<ParticleSystem>();
    rise.main.duration = 1.2f;
    rise.main.start_lifetime = 1.2f;
    rise.main.start_speed = 2;
    rise.main.start_size = 0.3f;
    rise.main.start_color = {0.85f, 0.95f, 1, 0.8f};
    rise.emission.rate_over_time = 14;
    gift.bubbles_effect = &bubbles;

    // Points at the first box: x is -330 and y is -30 + 180 * 0.75 = 105, a little above the box's
    // top edge at 60.
    gift.hint_hand = &pointing_hand(s, w, {kBoxX[0], kBoxY + kBoxSize.y * 0.75f});
    // The voices hang on the script's object and not on the panel, so hiding the panel does not
    // switch them off.
    Transform& voices = gift_obj.transform();
    gift.Vo_Pick_A_Gift = &voice(s, voices, "Vo_Pick_A_Gift");
    gift.Vo_A_New_Car = &voice(s, voices, "Vo_A_New_Car");
    gift.Vo_Well_Done = &voice(s, voices, "Vo_Well_Done");

    if (d.host) {
        // An empty on_no_thanks falls back to on_go, so a host that treats both endings alike
        // needs to name one method only.
        gift.on_go.push_back({d.host, d.on_go, std::nullopt, {}});
        gift.on_no_thanks.push_back(
            {d.host, d.on_no_thanks.empty() ? d.on_go : d.on_no_thanks, std::nullopt, {}});
    }
    // Switched off once everything is in place; the returned pointers give the caller the panel,
    // the window and the script.
    panel.set_active(false);
    return {&panel, &win, &gift};
}

}  // namespace game
