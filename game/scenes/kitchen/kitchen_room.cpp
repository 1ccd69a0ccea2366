#include "game/scenes/kitchen/kitchen_room.h"

#include "engine/render/sprite_renderer.h"
#include "game/kitchen/orders/Donut_Controller_Comparison_Kv.h"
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

}  // namespace game::room
