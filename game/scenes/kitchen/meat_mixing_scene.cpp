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
#include "game/scenes/kit/meat_scene_parts.h"
#include "game/scenes/kit/scene_kit.h"
#include "game/scenes/kit/scene_registry.h"

namespace {

using namespace engine;
using namespace game;

constexpr Vec3 kMachine{-2.0f, -0.6f, 0};
// The set-aside lid rests on the counter left of the machine (machine-local).
constexpr Vec3 kLidAside{-3.9f, -2.0f, 0};

// A toolkit button on its own box; off (box and button) unless `on`.
ToolkitButton& press_box(GameObject& o, Vec2 size, GameObject& target, const char* press,
                         const char* release, bool on) {
    auto& box = o.add_component<BoxCollider2D>();
    box.set_size(size);
    box.set_enabled(on);
    auto& b = o.add_component<ToolkitButton>();
    b.target = &target;
    b.press_message = press;
    b.release_message = release;
    b.set_enabled(on);
    return b;
}

// The bar under the machine: a back and a fill image, hidden at first.
GameObject& bar(Scene& s, Canvas& ui, const char* name, Ref<Image>& fill) {
    Image& back = kit::image(s, name, ui.transform(), "bar_back", {{0.5f, 1}, {0, -80}, {560, 70}});
    Image& f =
        kit::image(s, "LoadingBar", back.transform(), "bar_fill", {{0.5f, 0.5f}, {}, {560, 70}});
    f.fill_method = FillMethod::horizontal;
    f.set_fill_amount(0);
    fill = &f;
    back.game_object().set_active(false);
    return back.game_object();
}

AnimationClip grinding() {
    AnimationClip c;
    c.name = "grind";
    // The jug's meat churns while the heap at the spout grows.
    std::vector<Keyframe> wobble;
    for (int i = 0; i <= 16; ++i)
        wobble.push_back({0.25f * static_cast<float>(i), i % 2 ? 12.0f : -12.0f});
    c.add(AnimatedProperty::rotation_z, wobble, "Churn");
    c.add(AnimatedProperty::scale, {{0, 0.2f}, {4, 1}}, "Heap");
    c.event(4, "Stop_Sound");
    return c;
}

GameObject& grinding_anim(Scene& s, Meat_Mixing_Burger_Main& m) {
    GameObject& anim = s.create("Meat_Anim");
    anim.transform().set_position(kMachine);
    kit::sprite(s, "Churn", "minced_meat", {0, 0.7f, 0}, &anim.transform(), 4);
    kit::sprite(s, "Heap", "minced_meat", {3.4f, -1.3f, 0}, &anim.transform(), 4)
        .game_object()
        .transform()
        .set_local_scale({0.2f, 0.2f, 1});
    auto& a = anim.add_component<Animator>();
    a.add_state("grind", grinding());
    a.keep_state_on_disable = true;
    a.set_enabled(false);
    anim.add_component<Machine_meat_Complete_Anim>().Grinding_Sound = m.Grinding_Sound;
    anim.set_active(false);
    return anim;
}

// A machine with its lid on top and the set-aside lid (hidden) beside it.
template <class Off, class On>
On& machine(Scene& s, const char* name, GameObject*& root, const char* lid_off, const char* lid_on,
            Meat_Mixing_Burger_Main& m, GameObject& cap_hint, GameObject& meat_hint) {
    root = &kit::sprite(s, name, "grinder_body", kMachine, nullptr, 2).game_object();
    GameObject& lid =
        kit::sprite(s, lid_off, "grinder_lid", {0, 1.55f, 0}, &root->transform(), 6).game_object();
    auto& off = lid.add_component<Off>();
    press_box(lid, {1.9f, 0.7f}, lid, "Cap_Close_Btn_Machine", "", true);
    GameObject& aside =
        kit::sprite(s, lid_on, "grinder_lid", kLidAside, &root->transform(), 6).game_object();
    aside.set_active(false);
    auto& on = aside.add_component<On>();
    press_box(aside, {1.9f, 0.7f}, aside, "Cap_Open_btnn", "", false);
    off.close_cap = on.Close_Cap = &lid;
    off.open_cap = on.Open_Cap = &aside;
    off.cap_close_indication = &cap_hint;
    off.meat_indication = &meat_hint;
    on.Cap_Open_Indi = m.cap_open_indi;
    return on;
}

void build_meat_mixing(Scene& s) {
    Canvas& ui = meat::kitchen(s);
    GameObject& main_obj = s.create("Meat_Mixing_Burger_Main");
    // Filled in below; awake (which shows the chosen machine) runs when the scene is built.
    auto& m = main_obj.add_component<Meat_Mixing_Burger_Main>();
    m.LoadingTime = 0.25f;

    GameObject& jug = s.create("jug_coll");
    jug.transform().set_position(kMachine + Vec3{0, 0.8f, 0});
    auto& jug_zone = jug.add_component<BoxCollider2D>();
    jug_zone.set_size({1.6f, 1.3f});
    jug_zone.set_is_trigger(true);

    // The tray of meat and the copies that show inside the jug.
    kit::sprite(s, "Tray", "tray", {4.2f, -2.9f, 0}, nullptr, 1);
    GameObject& meat_hint = meat::hint(s, "Meat_Indication", {4.6f, -3.1f, 0}, false);
    auto& drop = meat::sound(s, "Meat_Drop", "Meat_Drop", false);
    for (int i = 0; i < 3; ++i) {
        float x = 3.0f + 1.2f * static_cast<float>(i);
        GameObject& p =
            kit::sprite(s, "Meat_" + std::to_string(i + 1), "meat_ball", {x, -2.6f, 0}, nullptr, 8)
                .game_object();
        p.set_tag("meat");
        p.add_component<BoxCollider2D>().set_size({1.1f, 1});
        p.get_component<BoxCollider2D>()->set_enabled(false);
        p.add_component<Rigidbody2D>().set_body_type(RigidbodyType2D::kinematic);
        p.add_component<Meat_Drag_Burger>();
        auto& c = p.add_component<Meat_Collider>();
        GameObject& inside =
            kit::sprite(s, "Active_Meat_" + std::to_string(i + 1), "meat_ball",
                        kMachine + Vec3{-0.45f + 0.45f * static_cast<float>(i),
                                        0.45f + 0.2f * static_cast<float>(i % 2), 0},
                        nullptr, 3)
                .game_object();
        inside.transform().set_local_scale({0.7f, 0.7f, 1});
        inside.set_active(false);
        c.Active_Meat = &inside;
        c.Meat_Indi = &meat_hint;
        c.Drag_s = &drop;
        m.Trey_Meat.push_back(&p);
        m.Active_Meat.push_back(&inside);
    }

    GameObject& cap_hint =
        meat::hint(s, "Cap_Close_Indication", kMachine + Vec3{0.6f, 1.3f, 0}, true);
    m.cap_open_indi =
        &meat::hint(s, "Cap_Open_Indi", kMachine + kLidAside + Vec3{0.5f, -0.4f, 0}, false);
    m.Vo_Add_meat = &meat::sound(s, "Vo_Add_meat", "Vo_Add_meat", false);
    m.Vo_Put_on_cap = &meat::sound(s, "Vo_Put_on_cap", "Vo_Put_on_cap", false);
    m.Vo_press_machine_btn = &meat::sound(s, "Vo_press_machine_btn", "Vo_press_machine_btn", false);
    m.Vo_rotate_the_handle = &meat::sound(s, "Vo_rotate_the_handle", "Vo_rotate_the_handle", false);
    m.Grinding_Sound = &meat::sound(s, "Grinding_Sound", "Meat_Grinding", true, true).game_object();
    GameObject& anim = grinding_anim(s, m);
    m.Meat_Anim = &anim;
    m.Next_Btn = &meat::next_button(s, ui, "3_Meat_Mixing_Spoon");

    // The push-button machine.
    GameObject* btn_root = nullptr;
    auto& btn_on = machine<Cap_Close_Btn_Machine_Btn, Cap_Open_Btn_Machine_Btn>(
        s, "Machine_Btn", btn_root, "Btn_Machine_Cap_Close", "Btn_Machine_Cap_Open", m, cap_hint,
        meat_hint);
    m.Machine_Btn = btn_root;
    m.Btn_Machine_Cap_Open = btn_on.Open_Cap;
    GameObject& red =
        kit::sprite(s, "Machine_Btn_Red", "red_button", {0, -0.35f, 0}, &btn_root->transform(), 7)
            .game_object();
    press_box(red, {1.1f, 0.9f}, main_obj, "Btn_Machine_Down", "Btn_Machine_Up", false);
    // Only the button waits for the lid; its box is there from the start.
    red.get_component<BoxCollider2D>()->set_enabled(true);
    m.Machine_Btn_Red = &red;
    btn_on.Machine_Btn_Click = &red;
    m.Machine_Btn_Indication =
        &meat::hint(s, "Machine_Btn_Indication", kMachine + Vec3{0.5f, -0.9f, 0}, false);
    btn_on.Machine_Btn_Indication = m.Machine_Btn_Indication;
    m.Loading_Bar_for_Btn_Machine = &bar(s, ui, "Loading_Bar_for_Btn_Machine", m.LoadingBar);

    // The crank machine.
    GameObject* crank_root = nullptr;
    auto& crank_on = machine<Cap_Close_Btn, Cap_Open_Btn>(
        s, "Machine_Handle", crank_root, "Cap_Close", "Cap_Open", m, cap_hint, meat_hint);
    m.Machine_Handle = crank_root;
    m.Cap_Open = crank_on.Open_Cap;
    GameObject& handle = s.create("Handle_Rotate", &crank_root->transform());
    handle.transform().set_local_position({1.6f, -0.2f, 0});
    kit::sprite(s, "Crank", "crank_handle", {0.7f, 0, 0}, &handle.transform(), 7);
    auto& handle_box = handle.add_component<BoxCollider2D>();
    handle_box.set_size({3.2f, 3.2f});
    handle_box.set_enabled(false);
    auto& crank = handle.add_component<rotation_Drag>();
    m.Handle_Rotate = &handle;
    crank.LoadingTime = 0.5f;
    m.Loading_Bar_All_Item = &bar(s, ui, "Loading_Bar_All_Item", crank.LoadingBar);
    crank.Loading_Bar_All_Item = m.Loading_Bar_All_Item;
    crank.Active_Meat = m.Active_Meat;
    crank.Meat_Anim = &anim;
    m.Rotate_indication =
        &meat::hint(s, "Rotate_indication", kMachine + Vec3{2.6f, 0.4f, 0}, false);
    crank.Rotate_Indication = m.Rotate_indication;
    crank.Next_Btn = m.Next_Btn;
    crank.Rotate_s = &meat::sound(s, "Rotate_s", "Meat_Crank", true, true).game_object();
    crank.Rotate_s_2 = &meat::sound(s, "Rotate_s_2", "Meat_Grinding", true, true).game_object();
}

}  // namespace

SNACK_SCENE("2_Meat_Mixing", build_meat_mixing);
