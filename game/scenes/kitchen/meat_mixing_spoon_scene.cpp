// The minced meat in a bowl: salt and pepper shaken in, a bowl of onion tipped over it, then
// the hand beater mixes it all until the mixing bar is full.

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/image.h"
#include "game/interaction/Bottle_Drag_Burger.h"
#include "game/interaction/Drag_Generic_Beater.h"
#include "game/kitchen/meat/Bitter_Coll.h"
#include "game/kitchen/meat/Bitter_Up_Layer.h"
#include "game/kitchen/meat/Bottle_Coll.h"
#include "game/kitchen/meat/Meat_Anim_Cmp.h"
#include "game/kitchen/meat/Meat_Mixing_Spoon_Main.h"
#include "game/kitchen/meat/Onion_Coll.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/scenes/kitchen/kitchen_room.h"

namespace {

using namespace engine;
using namespace game;
using game::kit::part;

// The meat, both drop zones, the pouring shakers, the beater's limits and the onion bits are
// placed from this point, so the bowl can be moved by changing it alone.
constexpr Vec3 kBowl{1.0f, -2.4f, 0};
// The onion bowl's slot, below the bowl: tipped, it lies over the bowl; sent 10 units right,
// it is off the screen.
constexpr Vec3 kOnionSlot{0.2f, -4.3f, 0};

// A pinch of seasoning on the meat, tinted.
GameObject& pinch(Scene& s, const std::string& name, Vec3 at, Color tint) {
    // The drawing orders build up the filling: meat at 250, seasoning at 260, onion at 262, then
    // the bowl's front at 280 over them all. Shakers, onion bowl and beater, from 320 up, pass in
    // front.
    GameObject& o = kit::sprite(
        s, {.name = name, .sprite = "onion_bits", .at = at, .order = 260, .shown = false});
    // Salt and pepper share one picture: white leaves it as drawn, the dark tint turns it into
    // pepper.
    part<SpriteRenderer>(o).color = tint;
    return o;
}

// The shaker tipped over the bowl, shaking for two seconds before it goes.
GameObject& pouring(Scene& s, const std::string& name, const char* sprite) {
    // This is a separate object from the shaker the child drags, so the pour plays at a fixed spot
    // over the bowl wherever the shaker was let go.
    GameObject& o = kit::sprite(
        s, {.name = name, .sprite = sprite, .at = kBowl + Vec3{0.6f, 2.2f, 0}, .order = 330});
    AnimationClip c;
    c.name = "pour";
    c.add(AnimatedProperty::rotation_z, {{0, 140},
                                         {0.25f, 160},
                                         {0.5f, 140},
                                         {0.75f, 160},
                                         {1, 140},
                                         {1.25f, 160},
                                         {1.5f, 140},
                                         {1.75f, 160},
                                         {2, 140}});
    // The clip hides its own object 0.2 s after the last shake. Step interpolation holds the value
    // at 1 until that key, as an on/off state has no meaningful values in between.
    c.add(AnimatedProperty::active, {{0, 1}, {2.2f, 0}}, {}, Interpolation::step);
    o.add_component<Animator>().add_state("pour", c);
    o.set_active(false);
    return o;
}

// Twenty swings of 0.2 s make 4 s, which is also when the scale settles and the last event fires.
// The bar's fill clip lasts 4 s too, so the bar is full just as the meat is done; keep the two
// clips equal in length.
AnimationClip mixing() {
    AnimationClip c;
    c.name = "mix";
    c.add(AnimatedProperty::rotation_z, room::rocking(20, 0.2f, 8));
    c.add(AnimatedProperty::scale, {{0, 1}, {2, 1.15f}, {4, 1.05f}});
    // The events are 0.8 s apart: four celebrations on the way, and completion on the last key.
    c.event(0.8f, "Celebration_1").event(1.6f, "Celebration_2").event(2.4f, "Celebration_3");
    c.event(3.2f, "Celebration_4").event(4, "Animation_Complete");
    return c;
}

void build_spoon(Scene& s) {
    GameObject& ui = room::kitchen(s);
    auto& main = s.create("Meat_Mixing_Spoon_Main").add_component<Meat_Mixing_Spoon_Main>();
    main.Add_Salt = &kit::sound(s, {.name = "Add_Salt", .clip = "Vo_Add_Salt"});
    main.Add_Onion = &kit::sound(s, {.name = "Add_Onion", .clip = "Vo_Add_Onion"});
    main.Add_Ingrediants =
        &kit::sound(s, {.name = "Add_Ingrediants", .clip = "Vo_Add_Ingrediants"});
    main.Next_Btn = &kit::next_button(
        s, ui.transform(),
        {.scene = "4_Petty_Making", .anchor = {1, 0.5f}, .at = {200, 0}, .size = {150, 150}});

    // Drawn in front of the meat, whose centre is 0.75 higher, so the meat seems to lie in the
    // bowl with its top showing above the rim.
    GameObject& bowl =
        kit::sprite(s, {.name = "bowl", .sprite = "mixing_bowl", .at = kBowl, .order = 280});
    GameObject& meat = kit::sprite(s, {.name = "Meat_In_Bowl",
                                       .sprite = "minced_meat",
                                       .at = kBowl + Vec3{0, 0.75f, 0},
                                       .order = 250});
    // Where the shakers are emptied (over the bowl) and, later, the bowl itself.
    GameObject& bowl_zone =
        kit::zone(s, {.name = "Bowl_Coll", .at = kBowl + Vec3{0, 2, 0}, .size = {3, 2}});
    // This zone sits directly under the drop zone: it ends at y = -1.4, where Bowl_Coll begins,
    // and has the same width. Things held over the bowl and things dipped into the meat therefore
    // meet different zones.
    kit::zone(s, {.name = "up_Layer", .at = kBowl + Vec3{0, 0.3f, 0}, .size = {3, 1.4f}});

    // The mixing bar, shown once everything is in.
    GameObject& back = room::top_bar(s, ui, "Loading_Panel");
    // The fill grows from the bar's left end.
    GameObject& front = kit::image(s, back.transform(),
                                   {.name = "Bar_Panel_Front",
                                    .sprite = "bar_fill",
                                    .at = {-280, 0},
                                    .size = {560, 70},
                                    .pivot = {0, 0.5f}});
    part<Image>(front).fill_method = FillMethod::horizontal;
    AnimationClip fill;
    fill.name = "fill";
    // The bar grows by its x scale, not by its fill amount. The pivot is on the image's left edge
    // and placed at -280, half of the 560 width, so the left end stays put while the right end
    // moves.
    fill.add(AnimatedProperty::scale_x, {{0, 0}, {4, 1}});
    auto& bar_anim = front.add_component<Animator>();
    bar_anim.add_state("fill", fill);
    // Switching the animator off then works as a pause, so the bar keeps what was gained when
    // mixing stops for a moment.
    bar_anim.keep_state_on_disable = true;
    bar_anim.set_enabled(false);
    // The animator is off and can't apply its first key yet, so the empty state is set by hand;
    // without this the bar would appear full.
    front.transform().set_local_scale({0, 1, 1});
    back.set_active(false);
    main.Loading_Panel = &back;

    // The beater, asleep until the onion is in, with its head that mixes.
    GameObject& beater = kit::piece(s, {.name = "Beater",
                                        .sprite = "hand_beater",
                                        .at = {5.2f, 0.6f, 0},
                                        .box = {0.9f, 1.7f},
                                        .order = 320,
                                        .touchable = false});
    // The limits come to x from -0.2 to 2.4 and y from -1.7 to 0.9, a box around the bowl. At the
    // lowest point the head, 0.55 further down, is at y = -2.25, well inside the up_Layer zone.
    // The beater's resting place at x = 5.2 lies outside these limits.
    auto& drag = beater.add_component<Drag_Generic_Beater>();
    drag.min_x = kBowl.x - 1.2f;
    drag.max_x = kBowl.x + 1.4f;
    drag.min_y = kBowl.y + 0.7f;
    drag.max_y = kBowl.y + 3.3f;
    // A child of the beater, so it follows every drag. Having its own small zone means the mixing
    // scripts react to the tip and not to the handle.
    GameObject& head = kit::zone(s, {.name = "bitter_collider",
                                     .parent = &beater.transform(),
                                     .at = {0, -0.55f, 0},
                                     .size = {0.4f, 0.4f}});
    auto& mixer = head.add_component<Bitter_Coll>();
    head.add_component<Bitter_Up_Layer>();
    GameObject& beater_hint = room::still_hint(s, "Beater_Indication", {5.7f, 0.1f, 0});
    drag.Hand_Beater = &beater_hint;
    main.Beater_Mixing_Hand =
        &room::still_hint(s, "Beater_Mixing_Hand", kBowl + Vec3{1.2f, 0.2f, 0});
    AudioSource& mix_s = kit::sound(s, {.clip = "Meat_Mix", .on = &beater, .loop = true});
    GameObject& start_s = room::cue(s, {.name = "Bitter_Sound", .clip = "Meat_Beater_Start"});

    // Same picture, place and drawing order as Meat_In_Bowl, so one can take over from the other
    // without a visible jump when the mixing starts.
    GameObject& anim = kit::sprite(s, {.name = "Meat_Anim",
                                       .sprite = "minced_meat",
                                       .at = kBowl + Vec3{0, 0.75f, 0},
                                       .order = 250});
    auto& anim_a = anim.add_component<Animator>();
    anim_a.add_state("mix", mixing());
    anim_a.keep_state_on_disable = true;
    anim_a.set_enabled(false);
    anim.set_active(false);
    auto& done = anim.add_component<Meat_Anim_Cmp>();
    done.Bitter_coll = &head;
    done.Bitter_Drag = &beater;
    done.Bitter_Sound = &start_s;
    // The drag script on the beater and the mixing script on its head both work on these same
    // objects, so each field is set on the two together; a change to one has to be made to the
    // other.
    drag.Current_Meat = mixer.Current_Meat = &meat;
    drag.Meat_Anim = mixer.Meat_Anim = &anim;
    drag.Bitter_Sound = mixer.Bitter_Sound = &start_s;
    drag.Bar_Panel_Front = mixer.Bar_Panel_Front = &front;
    drag.Mix_s = mixer.Mix_s = &mix_s;

    // The onion bowl waits off-screen in its slot until both shakers are empty.
    GameObject& slot = s.create("Onion_Slot");
    // The onion bowl's position is local to this slot, so sliding it in is simply local x going
    // from 10 to 0, wherever the slot stands.
    slot.transform().set_position(kOnionSlot);
    GameObject& onion = kit::piece(s, {.name = "Onion_Bowl",
                                       .sprite = "onion_bowl",
                                       .parent = &slot.transform(),
                                       .at = {10, 0, 0},
                                       .box = {1.7f, 0.9f},
                                       .order = 320,
                                       .touchable = false});
    onion.add_component<Bottle_Drag_Burger>();
    // The names of the bowl and the zone are copied at this moment, so renaming either object
    // afterwards would leave the script with a stale name.
    auto& oc = room::drop_script<Onion_Coll>(onion, bowl_zone);
    // These are children of the onion bowl, so they travel and tip with it. The six made next
    // belong to the meat: they stay hidden in the mixing bowl, ready to be shown once the onion is
    // poured.
    for (std::size_t i = 0; i < 3; ++i)
        oc.Onion_in_Bowl[i] =
            &kit::sprite(s, {.name = "Onion",
                             .sprite = "onion_bits",
                             .parent = &onion.transform(),
                             .at = {-0.45f + 0.45f * static_cast<float>(i), 0.25f, 0},
                             .order = 321});
    for (std::size_t i = 0; i < 6; ++i) {
        // Spreads the bits from -1.0 to 1.0 about the bowl's centre, every second one 0.15 higher
        // so they don't lie in a straight line.
        float x = -1.0f + 0.4f * static_cast<float>(i);
        oc.Onion_in_Bowl_Main[i] =
            &kit::sprite(s, {.name = "Onion_In_Meat",
                             .sprite = "onion_bits",
                             .at = kBowl + Vec3{x, 0.8f + 0.15f * static_cast<float>(i % 2), 0},
                             .order = 262,
                             .shown = false});
    }
    auto& shower = onion.add_component<ParticleSystem>();
    // Keeps the onion from raining down as soon as the scene opens; the shower has to be started.
    // At 30 bits a second, each living 0.8 s, about 24 are in the air at once.
    shower.main.play_on_awake = false;
    shower.main.start_lifetime = 0.8f;
    shower.main.start_speed = 2;
    shower.main.start_size = 0.2f;
    shower.main.start_color = {0.9f, 0.8f, 0.95f, 1};
    shower.main.gravity_modifier = 0.3f;
    shower.emission.rate_over_time = 30;
    oc.Onion_P2 = &shower;
    oc.Current_Indication =
        &room::still_hint(s, "Onion_Indication", kOnionSlot + Vec3{0.5f, -0.3f, 0});
    // The onion's step hands over to the beater: its hint is shown next, and the beater itself is
    // the next item to become touchable.
    oc.Next_Indication = &beater_hint;
    oc.Next_item_BoxCollider = &beater;
    main.Onion_Bowl = &onion;

    // The two shakers, salt first.
    const struct {
        const char* name;
        const char* sprite;
        Vec3 at;
        Color tint;
    } shakers[] = {{"Salt", "salt_bottle", {4.8f, -2.4f, 0}, {1, 1, 1, 1}},
                   {"Pepper", "pepper_bottle", {6.4f, -2.4f, 0}, {0.35f, 0.25f, 0.2f, 1}}};
    // Links the steps into a chain: each item knows the next one to unlock and its hint. On the
    // first pass there is nothing to link yet, hence the null check below.
    Bottle_Coll* prev = nullptr;
    // Only salt starts touchable and with its hint showing; that fixes the order salt, pepper,
    // onion, beater.
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& k = shakers[i];
        GameObject& b = kit::piece(s, {.name = k.name,
                                       .sprite = k.sprite,
                                       .at = k.at,
                                       .box = {0.9f, 1.7f},
                                       .order = 320,
                                       .touchable = i == 0});
        b.add_component<Bottle_Drag_Burger>();
        auto& c = room::drop_script<Bottle_Coll>(b, bowl_zone);
        c.Active_Anim = &pouring(s, std::string(k.name) + "_Pour", k.sprite);
        // Salt lands at x = 0.5 and pepper at 1.5, either side of the bowl's centre at 1.0, so
        // neither pinch covers the other.
        c.Active_Item = &pinch(s, std::string(k.name) + "_In_Bowl",
                               kBowl + Vec3{-0.5f + 1.0f * static_cast<float>(i), 1.0f, 0}, k.tint);
        c.Current_Indication = &room::still_hint(s, std::string(k.name) + "_Indication",
                                                 k.at + Vec3{0.4f, -0.5f, 0}, i == 0);
        c.indication_image = c.Current_Indication;
        c.Bowl_coll = &bowl_zone;
        c.bowl = &bowl;
        c.Sound_S = &room::cue(s, {.name = std::string(k.name) + "_Sound", .clip = "Meat_Pour"});
        if (prev) {
            prev->Next_item_BoxCollider = &b;
            prev->Next_Indication = c.Current_Indication;
        }
        prev = &c;
    }
    // After the loop `prev` is the pepper, the last shaker, so this joins the shakers to the
    // onion. The onion's hint must already be set by now, which is why the onion bowl is built
    // before them.
    prev->Next_item_BoxCollider = &onion;
    prev->Next_Indication = oc.Current_Indication;
}

}  // namespace

SNACK_SCENE("3_Meat_Mixing_Spoon", build_spoon);
