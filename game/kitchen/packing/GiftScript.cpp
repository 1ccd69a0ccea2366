/*
 * Runs the gift panel as a chain of timed steps: a tapped box draws a locked vehicle, the box
 * opens, and the vehicle appears with its claim buttons. Paying with coins or with a video ends in
 * the same after_claim(), and leaving closes the panel before the host's calls are made. The steps
 * share the chosen box, the drawn index and carName, which reset_panel() puts back to nothing
 * chosen. carName is static, so Getreward can read it without holding the panel.
 */
#include "game/kitchen/packing/GiftScript.h"

#include "engine/core/log.h"
#include "engine/fx/animator.h"
#include "engine/tween/fluent.h"
#include "engine/ui/button.h"
#include "game/drive/vehicle_catalog.h"
#include "game/economy/coin_payment.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/session/show.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

// OutBack runs a little past the target before settling, which gives the pop. It grows from the
// present scale, so callers set the scale to 0 first when the object should appear from nothing.
void pop_to(const Ref<GameObject>& o, float to, float seconds) {
    if (!o) return;
    o->set_active(true);
    engine::tween::scale(o->transform(), Vec3{to, to, 1}, seconds).ease(engine::Ease::OutBack);
}

void set_scale(const Ref<GameObject>& o, float k) {
    if (o) o->transform().set_local_scale({k, k, 1});
}

void play(const Ref<engine::AudioSource>& a) {
    if (a) a->play();
}

void call_all(const std::vector<engine::NamedCall>& calls) {
    for (const engine::NamedCall& c : calls)
        c.call();
}

}  // namespace

// temp_value, claimed and Locked_cars have setters that do nothing, so they can be read by name
// but not changed; Locked_cars reads as a count.
void GiftScript::describe(engine::ClassBuilder<GiftScript>& b) {
    b.method("Open_Panel", &GiftScript::Open_Panel)
        .method("Box_Selection", &GiftScript::Box_Selection)
        .method("RandomCar_active_func", &GiftScript::RandomCar_active_func)
        .method("clam_vehical", &GiftScript::clam_vehical)
        .method("NoThanks_func", &GiftScript::NoThanks_func)
        .method("Go_func", &GiftScript::Go_func)
        .field("price_to_unlock", &GiftScript::price_to_unlock)
        .property(
            "temp_value", [](const GiftScript& g) { return g.temp_value_; },
            [](GiftScript&, int) {})
        .property(
            "claimed", [](const GiftScript& g) { return g.claimed_; }, [](GiftScript&, bool) {})
        .property(
            "Locked_cars",
            [](const GiftScript& g) { return static_cast<int>(g.Locked_cars.size()); },
            [](GiftScript&, int) {})
        .static_field("carName", &GiftScript::carName);
}

void GiftScript::awake() {
    // A name left from another scene's gift names nothing here.
    carName.clear();
    collect_locked();
}

void GiftScript::on_destroy() {
    carName.clear();
}

void GiftScript::collect_locked() {
    Locked_cars.clear();
    // Vehicle 0 is everyone's from the start: it is never a gift, whatever its key says yet.
    for (std::size_t i = 1; i < cars_array.size() && i < drive::kVehicleCount; ++i) {
        // The position in cars_array is also the number in the key, so the array must stay in key
        // order. Any saved value other than 1 counts as locked.
        const Ref<GameObject>& car = cars_array[i];
        if (car && engine::prefs().get_int(keys::car(static_cast<int>(i))) != 1)
            Locked_cars.push_back(car);
    }
}

int GiftScript::price() const {
    return price_to_unlock;
}

void GiftScript::enable_boxes(bool on) {
    for (GameObject* b : {box1.get(), box2.get(), box3.get(), box4.get()})
        if (b)
            if (auto* button = b->get_component<engine::Button>()) button->interactable = on;
}

void GiftScript::Open_Panel() {
    // Comes first so that a panel opened again starts from closed boxes, whatever the last visit
    // left behind.
    reset_panel();
    show(gift_panle, true);
    if (winMenu) {
        set_scale(winMenu, 0);
        pop_to(winMenu, 1, 1);
    }
    show(hint_hand, true);
    play(Vo_Pick_A_Gift);
}

void GiftScript::Box_Selection(int value) {
    // opening_ lets one box through per reset; a second tap during the animation would change the
    // chosen box under the pending steps.
    if (opening_ || value < 0 || static_cast<std::size_t>(value) >= boxs.size()) return;
    opening_ = true;
    temp_value_ = value;
    carName.clear();
    enable_boxes(false);
    for (GameObject* b : {box1.get(), box2.get(), box3.get(), box4.get()})
        if (b) b->set_active(false);
    show(hint_hand, false);
    show(boxs[static_cast<std::size_t>(value)], true);
    // Listed again just before the draw, so a vehicle unlocked since the last reset cannot come
    // up. temp_car_no is an index into this very list and means nothing after another collect.
    collect_locked();
    // With nothing left to win the index is -1; the box still opens, and reveal() goes straight to
    // the way out.
    temp_car_no =
        Locked_cars.empty() ? -1 : engine::random().range(0, static_cast<int>(Locked_cars.size()));
    invoke("RandomCar_active_func", 1.0);
}

void GiftScript::RandomCar_active_func() {
    // This step can be called by name without a box chosen, and -1 turned into an unsigned index
    // would be huge.
    if (temp_value_ < 0) return;
    auto v = static_cast<std::size_t>(temp_value_);
    show(boxs[v], false);
    show(bubbles_effect, true);
    if (auto* own = game_object().get_component<engine::AudioSource>()) own->play();
    // AnimateBoxs may be shorter than boxs, so it needs its own bound check.
    if (v < AnimateBoxs.size() && AnimateBoxs[v]) {
        AnimateBoxs[v]->set_active(true);
        if (auto* anim = AnimateBoxs[v]->get_component<engine::Animator>()) anim->restart();
    }
    start_routine(reveal());
}

// Staggers what appears: the vehicle and coin button at 0.9 seconds, the video button at 1.4 and
// the way out at 1.9. With no vehicle to show, the way out comes at 0.9.
engine::Routine GiftScript::reveal() {
    co_await engine::wait(0.9);
    if (temp_car_no >= 0 && static_cast<std::size_t>(temp_car_no) < Locked_cars.size() &&
        Locked_cars[static_cast<std::size_t>(temp_car_no)]) {
        const Ref<GameObject>& car = Locked_cars[static_cast<std::size_t>(temp_car_no)];
        // The object's name becomes the preference key that a claim writes, so each picture must
        // be named exactly like its key, as in "car3".
        carName = car->name();
        set_scale(car, 0);
        pop_to(car, 1, 1);
        show(base_obj, true);
        if (price_text) price_text->text = std::to_string(price());
        set_scale(clam, 0);
        set_scale(clame, 0);
        pop_to(clam, 1, 1);
        play(Vo_A_New_Car);
        co_await engine::wait(0.5);
        pop_to(clame, 1, 1);
        co_await engine::wait(0.5);
    } else {
        // Every vehicle is the child's already: the box was the fun, the way out follows.
        SNACK_TRACE("gift: no locked vehicle to show");
    }
    set_scale(nothanks, 0);
    pop_to(nothanks, 1, 1);
}

void GiftScript::clam_vehical() {
    if (claimed_ || carName.empty()) return;
    int cost = price();
    // Payment comes before the unlock, so a refused payment leaves the vehicle locked and the
    // claim open for another try.
    if (!coins::pay(cost)) {
        // Too few coins: the coin button shakes and the video button is the way to have it.
        if (clam) engine::tween::punch_scale(clam->transform(), Vec3{0.15f, 0.15f, 0}, 0.4f);
        if (clame) engine::tween::punch_scale(clame->transform(), Vec3{0.2f, 0.2f, 0}, 0.6f);
        return;
    }
    engine::prefs().set_int(carName, 1);
    after_claim();
}

bool GiftScript::claim_for_video() {
    // The same guard as for coins, but reported to the caller, so Getreward plays its flash only
    // for a real claim.
    if (claimed_ || carName.empty()) return false;
    engine::prefs().set_int(carName, 1);
    after_claim();
    return true;
}

void GiftScript::after_claim() {
    claimed_ = true;
    // Packing_script::update() watches this key and hides its gift button once it is 1.
    engine::prefs().set_int(keys::box, 1);
    if (clamEffect) {
        clamEffect->play();
        if (auto* a = clamEffect->game_object().get_component<engine::AudioSource>()) a->play();
    }
    for (GameObject* b : {clam.get(), clame.get()})
        if (b) b->set_active(false);
    if (nothanks) engine::tween::scale(nothanks->transform(), Vec3{0, 0, 1}, 0.2f);
    for (const Ref<GameObject>& car : cars_array)
        if (car && car->name() == carName)
            engine::tween::scale(car->transform(), Vec3{1.1f, 1.1f, 1}, 0.5f);
    pop_to(shine, 1, 0.6f);
    set_scale(go, 0);
    pop_to(go, 1, 0.6f);
    play(Vo_Well_Done);
}

void GiftScript::NoThanks_func() {
    // The panel is reset before the host hears of it, so carName is already empty when the host's
    // calls run.
    close_panel();
    call_all(on_no_thanks);
}

void GiftScript::Go_func() {
    close_panel();
    call_all(on_go);
}

void GiftScript::close_panel() {
    // Pending steps are stopped before the reset; a reveal still waiting would otherwise bring a
    // vehicle and its name back into the closed panel.
    stop_all_routines();
    cancel_invoke();
    reset_panel();
    show(gift_panle, false);
}

void GiftScript::reset_panel() {
    opening_ = false;
    claimed_ = false;
    temp_value_ = -1;
    temp_car_no = -1;
    carName.clear();
    // The braces hold pointers, so both lists are walked in place and not copied.
    for (const auto& list : {&boxs, &AnimateBoxs})
        for (const Ref<GameObject>& b : *list)
            show(b, false);
    for (const Ref<GameObject>& car : cars_array) {
        show(car, false);
        // Left at zero so the next reveal grows from nothing.
        set_scale(car, 0);
    }
    for (GameObject* o : {base_obj.get(), clam.get(), clame.get(), nothanks.get(), go.get(),
                          shine.get(), bubbles_effect.get()})
        if (o) o->set_active(false);
    for (GameObject* b : {box1.get(), box2.get(), box3.get(), box4.get()})
        if (b) b->set_active(true);
    // Undoes the switch-off in Box_Selection(); without it the boxes would be back in view but
    // dead to taps.
    enable_boxes(true);
    show(hint_hand, false);
    collect_locked();
}

}  // namespace game
