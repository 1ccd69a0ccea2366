/*
 * Sets up the common parts of the meat stations with the scene kit. Most helpers add objects to
 * the scene being built, but the order card is made through the running engine under the order
 * manager, so it belongs to the manager and not to the station.
 */
#include "game/scenes/kit/meat_scene_parts.h"

#include "engine/ui/rect_transform.h"
#include "game/kitchen/orders/Donut_Controller_Comparison_Kv.h"
#include "game/scenes/kit/scene_kit.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/shell/menus/Next_Btn.h"

namespace game::meat {

using namespace engine;

Canvas& kitchen(Scene& s) {
    kit::camera(s, 5, {0.98f, 0.9f, 0.75f, 1});
    kit::background(s, "kitchen_background");
    // Order -50 puts the counter over the backdrop at -100 and under sprites at the default 0.
    kit::sprite(s, "Counter", "kitchen_counter", {0, -3.6f, 0}, nullptr, -50);
    kit::add_sound_manager(s);
    return kit::canvas(s);
}

// Does nothing without a manager or when a card is already there, so each station can call it
// without making a second card.
void ensure_order_card() {
    Donut_Controller_Comparison_Kv* c = Donut_Controller_Comparison_Kv::_inst.get();
    if (!c || c->Small_Pop_Up) return;
    Engine& e = runtime();
    GameObject& card = e.create_object("Small_Pop_Up", &c->transform());
    card.add_component<SpriteRenderer>("order_page").sorting_order = 40;
    const Donut_Creat& o = c->order();
    // The array order is the order of the rows, burger on top. Each string serves directly as a
    // sprite name.
    const std::string* items[] = {&o.Burger, &o.Vegetable, &o.Cheese, &o.Souce, &o.Capsicum};
    for (int i = 0; i < 5; ++i) {
        GameObject& item = e.create_object("Order_Item", &card.transform());
        // Five rows 0.68 apart, centred on the card: 1.36, 0.68, 0, -0.68, -1.36.
        item.transform().set_local_position({0, 1.36f - 0.68f * static_cast<float>(i), 0});
        float scale = i == 0 ? 0.6f : 1.0f;
        item.transform().set_local_scale({scale, scale, 1});
        item.add_component<SpriteRenderer>(*items[i]).sorting_order = 41;
    }
    GameObject& label = e.create_object("Small_Pop_Up_Add_Text", &card.transform());
    label.transform().set_local_position({0, 3.9f, 0});
    label.add_component<SpriteRenderer>("title_ribbon").sorting_order = 42;
    label.set_active(false);
    GameObject& hand = e.create_object("Hint_Hand_Item_Order", &card.transform());
    hand.transform().set_local_position({2.8f, -2.4f, 0});
    hand.add_component<SpriteRenderer>("hint_hand").sorting_order = 42;
    hand.set_active(false);
    // Filling this field is what makes the next call return early.
    c->Small_Pop_Up = &card;
    c->Small_Pop_Up_Add_Text = &label;
    c->Hint_Hand_Item_Order = &hand;
}

AudioSource& sound(Scene& s, const std::string& name, const std::string& clip, bool on_activation,
                   bool loop) {
    GameObject& o = s.create(name);
    auto& a = o.add_component<AudioSource>();
    a.clip = clip;
    a.loop = loop;
    a.play_on_awake = on_activation;
    // The source is set to play on awake while its object is inactive, so switching the object on
    // is what starts the clip.
    if (on_activation) o.set_active(false);
    return a;
}

GameObject& hint(Scene& s, const std::string& name, Vec3 at, bool shown) {
    // Order 60 keeps the hand above the order card, which uses 40 to 42.
    GameObject& o = kit::sprite(s, name, "hint_hand", at, nullptr, 60).game_object();
    o.set_active(shown);
    return o;
}

GameObject& next_button(Scene& s, Canvas& ui, const std::string& scene) {
    Button& b = kit::button(s, "Next_Btn", ui.transform(), "button_next",
                            {{1, 0.5f}, {200, 0}, {150, 150}});
    GameObject& o = b.game_object();
    // With the pivot on the button's right edge, x = 200 puts that edge 200 past the screen's
    // right side; the button is 150 wide, so its left edge is still 50 outside.
    o.get_component<RectTransform>()->pivot = {1, 0.5f};
    o.add_component<Next_Btn>().Scene_Name = scene;
    // Bound here because the target is the button's own object, which did not exist when
    // kit::button was called.
    b.bind(o, "Next_Btn_");
    return o;
}

}  // namespace game::meat
