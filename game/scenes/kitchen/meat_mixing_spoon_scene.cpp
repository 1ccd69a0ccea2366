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
#include "game/scenes/kit/meat_scene_parts.h"
#include "game/scenes/kit/scene_kit.h"
#include "game/scenes/kit/scene_registry.h"

namespace {

using namespace engine;
using namespace game;

constexpr Vec3 kBowl{1.0f, -2.4f, 0};
// The onion bowl's slot, below the bowl: tipped, it lies over the bowl; sent 10 units right,
// it is off the screen.
constexpr Vec3 kOnionSlot{0.2f, -4.3f, 0};

BoxCollider2D& zone(Scene& s, const char* name, Vec3 at, Vec2 size, Transform* parent = nullptr) {
    GameObject& o = s.create(name, parent);
    o.transform().set_local_position(at);
    auto& z = o.add_component<BoxCollider2D>();
    z.set_size(size);
    z.set_is_trigger(true);
    return z;
}

// A piece to carry: its sprite, a box (off unless `on`) and a kinematic body.
GameObject& carried(Scene& s, const std::string& name, const char* sprite, Vec3 at, Vec2 box,
                    bool on, Transform* parent = nullptr) {
    GameObject& o = kit::sprite(s, name, sprite, at, parent, 320).game_object();
    auto& b = o.add_component<BoxCollider2D>();
    b.set_size(box);
    b.set_enabled(on);
    o.add_component<Rigidbody2D>().set_body_type(RigidbodyType2D::kinematic);
    return o;
}

// A pinch of seasoning on the meat, tinted.
GameObject& pinch(Scene& s, const std::string& name, Vec3 at, Color tint) {
    auto& r = kit::sprite(s, name, "onion_bits", at, nullptr, 260);
    r.color = tint;
    r.game_object().set_active(false);
    return r.game_object();
}

// The shaker tipped over the bowl, shaking for two seconds before it goes.
GameObject& pouring(Scene& s, const std::string& name, const char* sprite) {
    GameObject& o =
        kit::sprite(s, name, sprite, kBowl + Vec3{0.6f, 2.2f, 0}, nullptr, 330).game_object();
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
    c.add(AnimatedProperty::active, {{0, 1}, {2.2f, 0}}, {}, Interpolation::step);
    o.add_component<Animator>().add_state("pour", c);
    o.set_active(false);
    return o;
}

AnimationClip mixing() {
    AnimationClip c;
    c.name = "mix";
    std::vector<Keyframe> swirl;
    for (int i = 0; i <= 20; ++i)
        swirl.push_back({0.2f * static_cast<float>(i), i % 2 ? 8.0f : -8.0f});
    c.add(AnimatedProperty::rotation_z, swirl);
    c.add(AnimatedProperty::scale, {{0, 1}, {2, 1.15f}, {4, 1.05f}});
    c.event(0.8f, "Celebration_1").event(1.6f, "Celebration_2").event(2.4f, "Celebration_3");
    c.event(3.2f, "Celebration_4").event(4, "Animation_Complete");
    return c;
}

void build_spoon(Scene& s) {
    Canvas& ui = meat::kitchen(s);
    auto& main = s.create("Meat_Mixing_Spoon_Main").add_component<Meat_Mixing_Spoon_Main>();
    main.Add_Salt = &meat::sound(s, "Add_Salt", "Vo_Add_Salt", false);
    main.Add_Onion = &meat::sound(s, "Add_Onion", "Vo_Add_Onion", false);
    main.Add_Ingrediants = &meat::sound(s, "Add_Ingrediants", "Vo_Add_Ingrediants", false);
    main.Next_Btn = &meat::next_button(s, ui, "4_Petty_Making");

    GameObject& bowl = kit::sprite(s, "bowl", "mixing_bowl", kBowl, nullptr, 280).game_object();
    GameObject& meat =
        kit::sprite(s, "Meat_In_Bowl", "minced_meat", kBowl + Vec3{0, 0.75f, 0}, nullptr, 250)
            .game_object();
    // Where the shakers are emptied (over the bowl) and, later, the bowl itself.
    BoxCollider2D& bowl_zone = zone(s, "Bowl_Coll", kBowl + Vec3{0, 2, 0}, {3, 2});
    zone(s, "up_Layer", kBowl + Vec3{0, 0.3f, 0}, {3, 1.4f});

    // The mixing bar, shown once everything is in.
    Image& back = kit::image(s, "Loading_Panel", ui.transform(), "bar_back",
                             {{0.5f, 1}, {0, -80}, {560, 70}});
    Image& front = kit::image(s, "Bar_Panel_Front", back.transform(), "bar_fill",
                              {{0.5f, 0.5f}, {}, {560, 70}});
    front.fill_method = FillMethod::horizontal;
    AnimationClip fill;
    fill.name = "fill";
    fill.add(AnimatedProperty::scale_x, {{0, 0}, {4, 1}});
    auto& bar_anim = front.game_object().add_component<Animator>();
    bar_anim.add_state("fill", fill);
    bar_anim.keep_state_on_disable = true;
    bar_anim.set_enabled(false);
    front.transform().set_local_scale({0, 1, 1});
    front.game_object().get_component<RectTransform>()->pivot = {0, 0.5f};
    front.game_object().get_component<RectTransform>()->anchored_position = {-280, 0};
    back.game_object().set_active(false);
    main.Loading_Panel = &back.game_object();

    // The beater, asleep until the onion is in, with its head that mixes.
    GameObject& beater = carried(s, "Beater", "hand_beater", {5.2f, 0.6f, 0}, {0.9f, 1.7f}, false);
    auto& drag = beater.add_component<Drag_Generic_Beater>();
    drag.min_x = kBowl.x - 1.2f;
    drag.max_x = kBowl.x + 1.4f;
    drag.min_y = kBowl.y + 0.7f;
    drag.max_y = kBowl.y + 3.3f;
    GameObject& head = s.create("bitter_collider", &beater.transform());
    head.transform().set_local_position({0, -0.55f, 0});
    head.add_component<BoxCollider2D>().set_size({0.4f, 0.4f});
    head.get_component<BoxCollider2D>()->set_is_trigger(true);
    auto& mixer = head.add_component<Bitter_Coll>();
    head.add_component<Bitter_Up_Layer>();
    GameObject& beater_hint = meat::hint(s, "Beater_Indication", {5.7f, 0.1f, 0}, false);
    drag.Hand_Beater = &beater_hint;
    main.Beater_Mixing_Hand =
        &meat::hint(s, "Beater_Mixing_Hand", kBowl + Vec3{1.2f, 0.2f, 0}, false);
    auto& mix_s = beater.add_component<AudioSource>();
    mix_s.clip = "Meat_Mix";
    mix_s.loop = true;
    mix_s.play_on_awake = false;
    GameObject& start_s = meat::sound(s, "Bitter_Sound", "Meat_Beater_Start", true).game_object();

    GameObject& anim =
        kit::sprite(s, "Meat_Anim", "minced_meat", kBowl + Vec3{0, 0.75f, 0}, nullptr, 250)
            .game_object();
    auto& anim_a = anim.add_component<Animator>();
    anim_a.add_state("mix", mixing());
    anim_a.keep_state_on_disable = true;
    anim_a.set_enabled(false);
    anim.set_active(false);
    auto& done = anim.add_component<Meat_Anim_Cmp>();
    done.Bitter_coll = &head;
    done.Bitter_Drag = &beater;
    done.Bitter_Sound = &start_s;
    drag.Current_Meat = mixer.Current_Meat = &meat;
    drag.Meat_Anim = mixer.Meat_Anim = &anim;
    drag.Bitter_Sound = mixer.Bitter_Sound = &start_s;
    drag.Bar_Panel_Front = mixer.Bar_Panel_Front = &front.game_object();
    drag.Mix_s = mixer.Mix_s = &mix_s;

    // The onion bowl waits off-screen in its slot until both shakers are empty.
    GameObject& slot = s.create("Onion_Slot");
    slot.transform().set_position(kOnionSlot);
    GameObject& onion =
        carried(s, "Onion_Bowl", "onion_bowl", {10, 0, 0}, {1.7f, 0.9f}, false, &slot.transform());
    onion.add_component<Bottle_Drag_Burger>();
    auto& oc = onion.add_component<Onion_Coll>();
    oc._Game_Object = "Onion_Bowl";
    oc._Col_Game_Object = "Bowl_Coll";
    for (std::size_t i = 0; i < 3; ++i) {
        auto& bit = kit::sprite(s, "Onion", "onion_bits",
                                {-0.45f + 0.45f * static_cast<float>(i), 0.25f, 0},
                                &onion.transform(), 321);
        oc.Onion_in_Bowl[i] = &bit.game_object();
    }
    for (std::size_t i = 0; i < 6; ++i) {
        float x = -1.0f + 0.4f * static_cast<float>(i);
        auto& bit =
            kit::sprite(s, "Onion_In_Meat", "onion_bits",
                        kBowl + Vec3{x, 0.8f + 0.15f * static_cast<float>(i % 2), 0}, nullptr, 262);
        bit.game_object().set_active(false);
        oc.Onion_in_Bowl_Main[i] = &bit.game_object();
    }
    auto& shower = onion.add_component<ParticleSystem>();
    shower.main.play_on_awake = false;
    shower.main.start_lifetime = 0.8f;
    shower.main.start_speed = 2;
    shower.main.start_size = 0.2f;
    shower.main.start_color = {0.9f, 0.8f, 0.95f, 1};
    shower.main.gravity_modifier = 0.3f;
    shower.emission.rate_over_time = 30;
    oc.Onion_P2 = &shower;
    oc.Current_Indication =
        &meat::hint(s, "Onion_Indication", kOnionSlot + Vec3{0.5f, -0.3f, 0}, false);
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
    Bottle_Coll* prev = nullptr;
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& k = shakers[i];
        GameObject& b = carried(s, k.name, k.sprite, k.at, {0.9f, 1.7f}, i == 0);
        b.add_component<Bottle_Drag_Burger>();
        auto& c = b.add_component<Bottle_Coll>();
        c._Game_Object = k.name;
        c._Col_Game_Object = "Bowl_Coll";
        c.Active_Anim = &pouring(s, std::string(k.name) + "_Pour", k.sprite);
        c.Active_Item = &pinch(s, std::string(k.name) + "_In_Bowl",
                               kBowl + Vec3{-0.5f + 1.0f * static_cast<float>(i), 1.0f, 0}, k.tint);
        c.Current_Indication = &meat::hint(s, std::string(k.name) + "_Indication",
                                           k.at + Vec3{0.4f, -0.5f, 0}, i == 0);
        c.indication_image = c.Current_Indication;
        c.Bowl_coll = &bowl_zone.game_object();
        c.bowl = &bowl;
        c.Sound_S =
            &meat::sound(s, std::string(k.name) + "_Sound", "Meat_Pour", true).game_object();
        if (prev) {
            prev->Next_item_BoxCollider = &b;
            prev->Next_Indication = c.Current_Indication;
        }
        prev = &c;
    }
    prev->Next_item_BoxCollider = &onion;
    prev->Next_Indication = oc.Current_Indication;
}

}  // namespace

SNACK_SCENE("3_Meat_Mixing_Spoon", build_spoon);
