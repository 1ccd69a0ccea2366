#include "game/scenes/kitchen/kitchen_room.h"

#include "engine/render/sprite_renderer.h"
#include "game/kitchen/orders/Donut_Controller_Comparison_Kv.h"
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"

namespace game::room {

using namespace engine;

GameObject& kitchen(Scene& s) {
    kit::camera(s, {.background = {0.98f, 0.9f, 0.75f, 1}});
    kit::background(s, {.sprite = "kitchen_background"});
    kit::sprite(
        s, {.name = "Counter", .sprite = "kitchen_counter", .at = {0, -3.6f, 0}, .order = -50});
    kit::add_sound_manager(s);
    return kit::canvas(s);
}

void kitchen_wall(Scene& s) {
    kit::camera(s);
    kit::background(s, {.sprite = "kitchen_background"});
    kit::add_sound_manager(s);
}

namespace {

// A picture on the card; the card is kept across scenes, so it is made on the engine.
GameObject& card_part(Transform& card, const std::string& name, const std::string& sprite, Vec3 at,
                      int order, float scale = 1) {
    GameObject& o = runtime().create_object(name, &card);
    o.transform().set_local_position(at);
    if (scale != 1) o.transform().set_local_scale({scale, scale, 1});
    o.add_component<SpriteRenderer>(sprite).sorting_order = order;
    return o;
}

}  // namespace

void ensure_order_card() {
    Donut_Controller_Comparison_Kv* c = Donut_Controller_Comparison_Kv::_inst.get();
    if (!c || c->Small_Pop_Up) return;
    GameObject& card = runtime().create_object("Small_Pop_Up", &c->transform());
    card.add_component<SpriteRenderer>("order_page").sorting_order = 40;
    const Donut_Creat& o = c->order();
    const std::string* items[] = {&o.Burger, &o.Vegetable, &o.Cheese, &o.Souce, &o.Capsicum};
    for (int i = 0; i < 5; ++i)
        card_part(card.transform(), "Order_Item", *items[i],
                  {0, 1.36f - 0.68f * static_cast<float>(i), 0}, 41, i == 0 ? 0.6f : 1.0f);
    GameObject& label =
        card_part(card.transform(), "Small_Pop_Up_Add_Text", "title_ribbon", {0, 3.9f, 0}, 42);
    label.set_active(false);
    GameObject& hand =
        card_part(card.transform(), "Hint_Hand_Item_Order", "hint_hand", {2.8f, -2.4f, 0}, 42);
    hand.set_active(false);
    c->Small_Pop_Up = &card;
    c->Small_Pop_Up_Add_Text = &label;
    c->Hint_Hand_Item_Order = &hand;
}

GameObject& still_hint(Scene& s, const std::string& name, Vec3 at, bool shown) {
    return kit::hint(s, {.name = name, .at = at, .order = 60, .bob = false, .shown = shown});
}

GameObject& cue(Scene& s, kit::SoundDef d) {
    d.on_activation = true;
    return kit::sound(s, d).game_object();
}

std::vector<Keyframe> rocking(int swings, float beat, float degrees) {
    std::vector<Keyframe> keys;
    for (int i = 0; i <= swings; ++i)
        keys.push_back({beat * static_cast<float>(i), i % 2 ? degrees : -degrees});
    return keys;
}

GameObject& top_bar(Scene& s, GameObject& ui, const std::string& name) {
    return kit::image(s, ui.transform(),
                      {.name = name,
                       .sprite = "bar_back",
                       .anchor = {0.5f, 1},
                       .at = {0, -80},
                       .size = {560, 70}});
}

GameObject& plated_patty(Scene& s, int i, const std::string& sprite, Vec3 plate_at, Vec3 scale) {
    const Vec3 at = plate_at + Vec3{0, 0.05f + 0.22f * static_cast<float>(i), 0};
    return kit::sprite(s, {.name = "Plate_Petty_" + std::to_string(i + 1),
                           .sprite = sprite,
                           .at = at,
                           .scale = scale,
                           .order = 3 + i,
                           .shown = false});
}

RectTransform& station_exit(Scene& s, const std::string& scene) {
    GameObject& ui = kit::canvas(s);
    GameObject& next = kit::next_button(s, ui.transform(), {.scene = scene});
    add_coin_bar(s);
    return kit::part<RectTransform>(next);
}

}  // namespace game::room
