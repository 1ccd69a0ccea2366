// The meat machine: the chosen machine on the counter (push button or crank), three pieces
// of meat on a tray, the lid to take off and put back, and the bar that fills as it grinds.

#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/image.h"
#include "engine/ui/toolkit_button.h"
#include "game/interaction/Meat_Drag_Burger.h"
#include "game/kitchen/meat/Cap_Close_Btn.h"
#include "game/kitchen/meat/Cap_Close_Btn_Machine_Btn.h"
#include "game/kitchen/meat/Cap_Open_Btn.h"
#include "game/kitchen/meat/Cap_Open_Btn_Machine_Btn.h"
#include "game/kitchen/meat/Machine_meat_Complete_Anim.h"
#include "game/kitchen/meat/Meat_Collider.h"
#include "game/kitchen/meat/Meat_Mixing_Burger_Main.h"
#include "game/kitchen/meat/rotation_Drag.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/scenes/kitchen/kitchen_room.h"

namespace {

using namespace engine;
using namespace game;
using game::kit::part;

// Both machines stand on this one spot, and the jug zone, the meat inside, the grinding animation
// and the hints are placed from it, so they all move together when it changes.
constexpr Vec3 kMachine{-2.0f, -0.6f, 0};
// The set-aside lid rests on the counter left of the machine (machine-local).
constexpr Vec3 kLidAside{-3.9f, -2.0f, 0};

// A toolkit button on its own box; off (box and button) unless `on`.
ToolkitButton& press_box(GameObject& o, Vec2 size, GameObject& target, const char* press,
                         const char* release, bool on) {
    // The box and the button are switched as a pair, so a press box that starts off has neither a
    // shape to hit nor a live button.
    auto& box = o.add_component<BoxCollider2D>();
    box.set_size(size);
    box.set_enabled(on);
    auto& b = kit::touch(o, {.target = &target, .press = press, .release = release});
    b.set_enabled(on);
    return b;
}

// The bar under the machine: a back and a fill image, hidden at first.
GameObject& bar(Scene& s, GameObject& ui, const char* name, Ref<Image>& fill) {
    // The fill image goes out through the reference, straight into the field of whichever script
    // drives this bar; the returned back is what gets shown or hidden.
    GameObject& back = room::top_bar(s, ui, name);
    GameObject& f = kit::image(s, back.transform(),
                               {.name = "LoadingBar", .sprite = "bar_fill", .size = {560, 70}});
    auto& fill_image = part<Image>(f);
    fill_image.fill_method = FillMethod::horizontal;
    // Starts empty, so no full bar flashes up when the back is switched on.
    fill_image.set_fill_amount(0);
    fill = &fill_image;
    back.set_active(false);
    return back;
}

// The parts of this clip share one length: 16 swings of 0.25 s make 4 s, the heap reaches full
// size at 4 s and the event fires at 4 s. Change one and the others must follow.
AnimationClip grinding() {
    AnimationClip c;
    c.name = "grind";
    // The jug's meat churns while the heap at the spout grows.
    c.add(AnimatedProperty::rotation_z, room::rocking(16, 0.25f, 12), "Churn");
    // The first key equals the scale the heap sprite is created with, 0.2, so it doesn't jump in
    // size when the clip starts.
    c.add(AnimatedProperty::scale, {{0, 0.2f}, {4, 1}}, "Heap");
    c.event(4, "Stop_Sound");
    return c;
}

// Copies Grinding_Sound out of the main script, so that field must be set before this is called.
// The object comes back inactive with its animator off as well; both have to be switched on before
// anything moves.
GameObject& grinding_anim(Scene& s, Meat_Mixing_Burger_Main& m) {
    GameObject& anim = s.create("Meat_Anim");
    anim.transform().set_position(kMachine);
    kit::sprite(s, {.name = "Churn",
                    .sprite = "minced_meat",
                    .parent = &anim.transform(),
                    .at = {0, 0.7f, 0},
                    .order = 4});
    kit::sprite(s, {.name = "Heap",
                    .sprite = "minced_meat",
                    .parent = &anim.transform(),
                    .at = {3.4f, -1.3f, 0},
                    .scale = {0.2f, 0.2f, 1},
                    .order = 4});
    auto& a = anim.add_component<Animator>();
    a.add_state("grind", grinding());
    // Lets the grinding pause and go on from where it stopped when the animator or its object is
    // switched off, rather than begin again.
    a.keep_state_on_disable = true;
    a.set_enabled(false);
    anim.add_component<Machine_meat_Complete_Anim>().Grinding_Sound = m.Grinding_Sound;
    anim.set_active(false);
    return anim;
}

// A piece of meat on the tray and its copy that shows inside the jug once it is dropped in.
struct Meat {
    // Holds references to scene objects just long enough for the builder to wire them together; it
    // owns nothing.
    GameObject& piece;
    Meat_Collider& into_jug;
    GameObject& inside;
};

// Pieces 0, 1 and 2 lie at x = 3.0, 4.2 and 5.4. They start untouchable because the lid is still
// on the machine.
Meat meat(Scene& s, int i) {
    auto fi = static_cast<float>(i);
    GameObject& p = kit::piece(s, {.name = "Meat_" + std::to_string(i + 1),
                                   .sprite = "meat_ball",
                                   .at = {3.0f + 1.2f * fi, -2.6f, 0},
                                   .box = {1.1f, 1},
                                   .order = 8,
                                   .touchable = false});
    p.set_tag("meat");
    p.add_component<Meat_Drag_Burger>();
    auto& c = p.add_component<Meat_Collider>();
    // The copies spread about the jug at x offsets -0.45, 0 and 0.45, with the middle one 0.2
    // higher. They hang on no machine, so the same three serve whichever one was chosen; order 3
    // puts them in front of the body at 2.
    GameObject& inside = kit::sprite(
        s, {.name = "Active_Meat_" + std::to_string(i + 1),
            .sprite = "meat_ball",
            .at = kMachine + Vec3{-0.45f + 0.45f * fi, 0.45f + 0.2f * static_cast<float>(i % 2), 0},
            .scale = {0.7f, 0.7f, 1},
            .order = 3,
            .shown = false});
    return {p, c, inside};
}

// A machine with its lid on top and the set-aside lid (hidden) beside it.
template <class Off, class On>
On& machine(Scene& s, const char* name, GameObject*& root, const char* lid_off, const char* lid_on,
            Meat_Mixing_Burger_Main& m, GameObject& cap_hint, GameObject& meat_hint) {
    // The body is handed out through `root` because the return value is needed for the set-aside
    // lid's script, whose remaining fields the caller fills. The hint in m.cap_open_indi is copied
    // below and must exist by now.
    root = &kit::sprite(s, {.name = name, .sprite = "grinder_body", .at = kMachine, .order = 2});
    GameObject& lid = kit::sprite(s, {.name = lid_off,
                                      .sprite = "grinder_lid",
                                      .parent = &root->transform(),
                                      .at = {0, 1.55f, 0},
                                      .order = 6});
    auto& off = lid.add_component<Off>();
    // The lid on top can be pressed from the start, while the one set aside begins hidden and
    // switched off: exactly one of the pair is in play at the beginning.
    press_box(lid, {1.9f, 1.4f}, lid, "Cap_Close_Btn_Machine", "", true);
    GameObject& aside = kit::sprite(s, {.name = lid_on,
                                        .sprite = "grinder_lid",
                                        .parent = &root->transform(),
                                        .at = kLidAside,
                                        .order = 6,
                                        .shown = false});
    auto& on = aside.add_component<On>();
    press_box(aside, {1.9f, 0.7f}, aside, "Cap_Open_btnn", "", false);
    // Both scripts point at the same two lids, so either can hide its own and show the other.
    // Taking the lid off and putting it back is a swap of two sprites, not a movement.
    off.close_cap = on.Close_Cap = &lid;
    off.open_cap = on.Open_Cap = &aside;
    off.cap_close_indication = &cap_hint;
    off.meat_indication = &meat_hint;
    on.Cap_Open_Indi = m.cap_open_indi;
    return on;
}

// Both machines are built in full whatever was chosen; the main script picks between them. The
// shared parts (hints, sounds, animation, Next button) come first because the machines' scripts
// copy pointers to them.
void build_meat_mixing(Scene& s) {
    GameObject& ui = room::kitchen(s);
    GameObject& main_obj = s.create("Meat_Mixing_Burger_Main");
    // Filled in below; awake (which shows the chosen machine) runs when the scene is built.
    auto& m = main_obj.add_component<Meat_Mixing_Burger_Main>();
    m.LoadingTime = 0.25f;

    // Centred at (-2.0, 0.2), the zone reaches from y = -0.45 to 0.85 and so takes in the spots
    // where the copies appear, at y = -0.15 and 0.05.
    kit::zone(s, {.name = "jug_coll", .at = kMachine + Vec3{0, 0.8f, 0}, .size = {1.6f, 1.3f}});

    // The tray of meat and the copies that show inside the jug.
    kit::sprite(s, {.name = "Tray", .sprite = "tray", .at = {4.2f, -2.9f, 0}, .order = 1});
    GameObject& meat_hint = room::still_hint(s, "Meat_Indication", {4.6f, -3.1f, 0});
    AudioSource& drop = kit::sound(s, {.name = "Meat_Drop", .clip = "Meat_Drop"});
    // The two lists are filled in step, so index i means the same piece on the tray and in the
    // jug. One hint and one drop sound are shared by all three pieces.
    for (int i = 0; i < 3; ++i) {
        Meat p = meat(s, i);
        p.into_jug.Active_Meat = &p.inside;
        p.into_jug.Meat_Indi = &meat_hint;
        p.into_jug.Drag_s = &drop;
        m.Trey_Meat.push_back(&p.piece);
        m.Active_Meat.push_back(&p.inside);
    }

    // Shown from the start, since taking off the lid is the first thing to do.
    GameObject& cap_hint =
        room::still_hint(s, "Cap_Close_Indication", kMachine + Vec3{0.6f, 1.3f, 0}, true);
    // Must be set before either call of machine(), which copies it.
    m.cap_open_indi =
        &room::still_hint(s, "Cap_Open_Indi", kMachine + kLidAside + Vec3{0.5f, -0.4f, 0});
    auto voice = [&](const char* clip) { return &kit::sound(s, {.name = clip, .clip = clip}); };
    m.Vo_Add_meat = voice("Vo_Add_meat");
    m.Vo_Put_on_cap = voice("Vo_Put_on_cap");
    m.Vo_press_machine_btn = voice("Vo_press_machine_btn");
    m.Vo_rotate_the_handle = voice("Vo_rotate_the_handle");
    m.Grinding_Sound =
        &room::cue(s, {.name = "Grinding_Sound", .clip = "Meat_Grinding", .loop = true});
    GameObject& anim = grinding_anim(s, m);
    m.Meat_Anim = &anim;
    // Anchored to the middle of the right edge and placed 200 units beyond it, so the button waits
    // out of view until it is slid in.
    m.Next_Btn = &kit::next_button(
        s, ui.transform(),
        {.scene = "3_Meat_Mixing_Spoon", .anchor = {1, 0.5f}, .at = {200, 0}, .size = {150, 150}});

    // The push-button machine.
    GameObject* btn_root = nullptr;
    auto& btn_on = machine<Cap_Close_Btn_Machine_Btn, Cap_Open_Btn_Machine_Btn>(
        s, "Machine_Btn", btn_root, "Btn_Machine_Cap_Close", "Btn_Machine_Cap_Open", m, cap_hint,
        meat_hint);
    m.Machine_Btn = btn_root;
    m.Btn_Machine_Cap_Open = btn_on.Open_Cap;
    GameObject& red = kit::sprite(s, {.name = "Machine_Btn_Red",
                                      .sprite = "red_button",
                                      .parent = &btn_root->transform(),
                                      .at = {0, -0.35f, 0},
                                      .order = 7});
    // Unlike the lids, this one passes on the release too, so the main script hears both ends of a
    // hold.
    press_box(red, {1.1f, 0.9f}, main_obj, "Btn_Machine_Down", "Btn_Machine_Up", false);
    // Only the button waits for the lid; its box is there from the start.
    part<BoxCollider2D>(red).set_enabled(true);
    m.Machine_Btn_Red = &red;
    btn_on.Machine_Btn_Click = &red;
    m.Machine_Btn_Indication =
        &room::still_hint(s, "Machine_Btn_Indication", kMachine + Vec3{0.5f, -0.9f, 0});
    btn_on.Machine_Btn_Indication = m.Machine_Btn_Indication;
    // Here the main script gets the fill image; for the crank machine it goes to the crank's own
    // script instead.
    m.Loading_Bar_for_Btn_Machine = &bar(s, ui, "Loading_Bar_for_Btn_Machine", m.LoadingBar);

    // The crank machine.
    GameObject* crank_root = nullptr;
    auto& crank_on = machine<Cap_Close_Btn, Cap_Open_Btn>(
        s, "Machine_Handle", crank_root, "Cap_Close", "Cap_Open", m, cap_hint, meat_hint);
    m.Machine_Handle = crank_root;
    m.Cap_Open = crank_on.Open_Cap;
    // An empty object serves as the pivot, with the crank picture 0.7 to its right. Turning the
    // pivot swings the crank round the axle; turning the picture itself would spin it about its
    // own middle.
    GameObject& handle = s.create("Handle_Rotate", &crank_root->transform());
    handle.transform().set_local_position({1.6f, -0.2f, 0});
    kit::sprite(s, {.name = "Crank",
                    .sprite = "crank_handle",
                    .parent = &handle.transform(),
                    .at = {0.7f, 0, 0},
                    .order = 7});
    // The box is centred on the pivot and reaches 1.6 units each way, so it covers the crank at
    // any angle of the turn. It starts off, to keep the crank still while the lid and the meat are
    // dealt with.
    auto& handle_box = handle.add_component<BoxCollider2D>();
    handle_box.set_size({3.2f, 3.2f});
    handle_box.set_enabled(false);
    auto& crank = handle.add_component<rotation_Drag>();
    m.Handle_Rotate = &handle;
    crank.LoadingTime = 0.5f;
    m.Loading_Bar_All_Item = &bar(s, ui, "Loading_Bar_All_Item", crank.LoadingBar);
    crank.Loading_Bar_All_Item = m.Loading_Bar_All_Item;
    // Taken after the tray loop, when the list already holds all three copies; any earlier and the
    // crank would get an empty one.
    crank.Active_Meat = m.Active_Meat;
    crank.Meat_Anim = &anim;
    m.Rotate_indication = &room::still_hint(s, "Rotate_indication", kMachine + Vec3{2.6f, 0.4f, 0});
    crank.Rotate_Indication = m.Rotate_indication;
    crank.Next_Btn = m.Next_Btn;
    crank.Rotate_s = &room::cue(s, {.name = "Rotate_s", .clip = "Meat_Crank", .loop = true});
    crank.Rotate_s_2 = &room::cue(s, {.name = "Rotate_s_2", .clip = "Meat_Grinding", .loop = true});
}

}  // namespace

// The name is the key other scenes use to come here, so it has to match their Next buttons letter
// for letter.
SNACK_SCENE("2_Meat_Mixing", build_meat_mixing);
