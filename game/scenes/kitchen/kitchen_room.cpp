/*
 * Builds what the kitchen stations have in common, from the room itself down to small pieces such
 * as hints, cues and the way on to the next scene. The room builders and small helpers put their
 * objects in the scene they are given, while the order card and its enlarged copy are created
 * through the runtime under the order controller. The card is therefore built once and then found
 * again, with the controller holding the pointers that other code reaches it by.
 */
#include "game/scenes/kitchen/kitchen_room.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/economy/Reference_Pop_Up_Active.h"
#include "game/economy/Wating_for_hint_script.h"
#include "game/interaction/Pop_Scale_Downn.h"
#include "game/kitchen/Idle_Help.h"
#include "game/kitchen/orders/Donut_Controller_Comparison_Kv.h"
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"

namespace game::room {

using namespace engine;

// The returned canvas is for the station's own UI. The home button sits on a separate one made by
// home_exit, so it is not among this canvas's children.
GameObject& kitchen(Scene& s) {
    kit::camera(s, {.background = {0.98f, 0.9f, 0.75f, 1}});
    kit::background(s, {.sprite = "kitchen_background"});
    kit::sprite(
        s, {.name = "Counter", .sprite = "kitchen_counter", .at = {0, -3.6f, 0}, .order = -50});
    kit::add_sound_manager(s);
    idle_help(s);
    home_exit(s);
    return kit::canvas(s);
}

void idle_help(Scene& s) {
    s.create("Idle_Help").add_component<Idle_Help>();
}

// The anchor is the lower left corner, so the position is an offset from there, with positive
// values pointing into the screen.
void home_exit(Scene& s, Vec2 at) {
    GameObject& c = kit::canvas(s, {.name = "Exit_Canvas", .order = 5});
    kit::home_button(s, c.transform(), {.anchor = {0, 0}, .at = at, .back_key = true});
}

// The same room as kitchen() but without the counter and without a canvas; station_exit makes one
// for stations that need it.
void kitchen_wall(Scene& s) {
    kit::camera(s);
    kit::background(s, {.sprite = "kitchen_background"});
    kit::add_sound_manager(s);
    idle_help(s);
    home_exit(s);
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

// The order's five pictures on a page, in the card's rows.
void order_rows(Transform& page, const Donut_Creat& o, int order) {
    // This sequence fixes which row each item gets: the heights run 1.36, 0.68, 0, -0.68, -1.36
    // from the burger down. The burger picture alone is shrunk, to 0.6.
    const std::string* items[] = {&o.Burger, &o.Vegetable, &o.Cheese, &o.Souce, &o.Capsicum};
    for (int i = 0; i < 5; ++i)
        card_part(page, "Order_Item", *items[i], {0, 1.36f - 0.68f * static_cast<float>(i), 0},
                  order, i == 0 ? 0.6f : 1.0f);
}

// Over every station, above its sprites: the veil, a blocker that keeps taps off the
// station while the order grows, and the enlarged order, whose tap box is the whole view so
// a tap anywhere closes it.
constexpr Vec3 kCoverView{130, 80, 1};  // the 16 px veil over a 10-unit-high view and more
// The veil is drawn at 598, the blocker at 599, the page at 600 and its items at 601, well above
// the card's 40 to 42.
constexpr int kReferenceOrder = 600;

struct Reference {
    GameObject& page;
    GameObject& veil;
    GameObject& blocker;
};

Reference order_reference(Transform& controller, const Donut_Creat& o) {
    GameObject& veil =
        card_part(controller, "Reference_Veil", "dim", {0, 0, 0}, kReferenceOrder - 2);
    veil.transform().set_local_scale(kCoverView);
    veil.set_active(false);
    GameObject& blocker =
        card_part(controller, "Reference_Blocker", "dim", {0, 0, 0}, kReferenceOrder - 1);
    blocker.transform().set_local_scale(kCoverView);
    // Fully transparent: the blocker is there for its collider, and the veil does the darkening.
    blocker.get_component<SpriteRenderer>()->color = {1, 1, 1, 0};
    blocker.add_component<BoxCollider2D>().set_size(
        blocker.get_component<SpriteRenderer>()->size());
    blocker.set_active(false);
    GameObject& page =
        card_part(controller, "Refer_Donut_Pop_Up", "order_page", {0, 0.2f, 0}, kReferenceOrder);
    // The page stays active but has no width or height until it is opened. Its tap box scales with
    // it, and at full size covers 0.16 * 130 = 20.8 by 0.16 * 80 = 12.8 units.
    page.transform().set_local_scale({0, 0, 1});
    order_rows(page.transform(), o, kReferenceOrder + 1);
    page.add_component<BoxCollider2D>().set_size({0.16f * kCoverView.x, 0.16f * kCoverView.y});
    auto& close = page.add_component<Pop_Scale_Downn>();
    close.Ray_Cast = &veil;
    close.Box_Collider = &blocker;
    return {page, veil, blocker};
}

}  // namespace

// Does nothing without a controller or when the card already exists, so repeated calls do not
// stack up copies. The pictures are read from the order while building; a later call returns early
// and does not redraw them.
void ensure_order_card() {
    Donut_Controller_Comparison_Kv* c = Donut_Controller_Comparison_Kv::_inst.get();
    if (!c || c->Small_Pop_Up) return;
    GameObject& card = runtime().create_object("Small_Pop_Up", &c->transform());
    auto& card_sprite = card.add_component<SpriteRenderer>("order_page");
    card_sprite.sorting_order = 40;
    const Donut_Creat& o = c->order();
    order_rows(card.transform(), o, 41);
    GameObject& label =
        card_part(card.transform(), "Small_Pop_Up_Add_Text", "title_ribbon", {0, 3.9f, 0}, 42);
    label.set_active(false);
    GameObject& hand =
        card_part(card.transform(), "Hint_Hand_Item_Order", "hint_hand", {2.8f, -2.4f, 0}, 42);
    // Each time the hand shows, it says what it points at.
    auto& say = hand.add_component<AudioSource>();
    say.clip = "VoSeeTheOrder";
    say.play_on_awake = true;
    hand.set_active(false);

    // Pressing the card opens the order again; the hand comes back when the child is stuck.
    Reference ref = order_reference(c->transform(), o);
    card.add_component<BoxCollider2D>().set_size(card_sprite.size());
    auto& open = card.add_component<Reference_Pop_Up_Active>();
    // Opening and closing must be handed the same veil and blocker, which is why both come from
    // the one Reference.
    open.Refer_Donut_Pop_Up = &ref.page;
    open.Ray_Cast = &ref.veil;
    open.Box_Collider = &ref.blocker;
    card.add_component<Wating_for_hint_script>().hint_hand = &hand;
    c->Refer_Donut_Pop_Up = &ref.page;
    c->Small_Pop_Up = &card;
    c->Small_Pop_Up_Add_Text = &label;
    c->Hint_Hand_Item_Order = &hand;
}

// Order 60 keeps the hand above the order card but under the veil of the enlarged order.
GameObject& still_hint(Scene& s, const std::string& name, Vec3 at, bool shown) {
    return kit::hint(s, {.name = name, .at = at, .order = 60, .bob = false, .shown = shown});
}

// Returns the object, not the source, because the sound is triggered by activating it.
GameObject& cue(Scene& s, kit::SoundDef d) {
    d.on_activation = true;
    return kit::sound(s, d).game_object();
}

// Gives swings + 1 keys, starting at -degrees and changing sides each beat: 2 swings of 0.3 and 5
// degrees give -5 at 0, 5 at 0.3, -5 at 0.6. An even count ends where it began, so a loop has no
// jump; an odd count ends on the other side.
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

// The index counts from zero but the name from one: index 1 makes Plate_Petty_2, 0.27 above the
// plate with order 4. Each higher patty draws over the one below, and all start hidden.
GameObject& plated_patty(Scene& s, int i, const std::string& sprite, Vec3 plate_at, Vec3 scale) {
    const Vec3 at = plate_at + Vec3{0, 0.05f + 0.22f * static_cast<float>(i), 0};
    return kit::sprite(s, {.name = "Plate_Petty_" + std::to_string(i + 1),
                           .sprite = sprite,
                           .at = at,
                           .scale = scale,
                           .order = 3 + i,
                           .shown = false});
}

// Hands back the button's rect so that the caller can still move it.
RectTransform& station_exit(Scene& s, const std::string& scene) {
    GameObject& ui = kit::canvas(s);
    GameObject& next = kit::next_button(s, ui.transform(), {.scene = scene});
    add_coin_bar(s);
    return kit::part<RectTransform>(next);
}

}  // namespace game::room
