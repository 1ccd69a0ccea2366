/*
 * Takes the burger from the kitchen into a box, lets the child tie a ribbon, choose a vehicle and
 * a route, and then loads the drive. boxed_, ribboned_ and revealed_ are raised in that order, and
 * each later step refuses to run before its turn. Vehicle and route choices go into the
 * preferences, and the route is read back from there when the scene is left. A locked vehicle
 * becomes an offer held in offered_, which the coin and the video path both unlock from.
 */
#include "game/kitchen/packing/Packing_script.h"

#include "engine/core/log.h"
#include "engine/fx/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/services/services.h"
#include "engine/tween/fluent.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/coin_payment.h"
#include "game/kitchen/orders/Donut_Controller_Comparison_Kv.h"
#include "game/kitchen/packing/GiftScript.h"
#include "game/kitchen/station_steps.h"
#include "game/shell/menus/MianScene_script.h"
#include "game/shell/menus/kept_dishes.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/session/show.h"
#include "game/shell/start/scene_flow.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Services;
using engine::Vec3;

namespace {

// Where the burger sits waiting, and where it goes into the box (world units).
constexpr Vec3 kBurgerWaits{-3.2f, -0.2f, 0};
constexpr Vec3 kBurgerScale{0.8f, 0.8f, 1};
constexpr Vec3 kInTheBox{0, -0.55f, 0};

void play(const Ref<engine::AudioSource>& a) {
    if (a) a->play();
}

// An empty sprite name leaves the picture as it is, so a look that was not filled in does not
// blank the image.
void set_image(const Ref<engine::Image>& img, const std::string& sprite) {
    if (img && !sprite.empty()) img->sprite = sprite;
}

}  // namespace

// temp_value and offered have setters that do nothing: they can be read by name but not changed.
void Packing_script::describe(engine::ClassBuilder<Packing_script>& b) {
    b.method("Select_Box", &Packing_script::Select_Box)
        .method("Active_riban_bar", &Packing_script::Active_riban_bar)
        .method("Ribine_funcion", &Packing_script::Ribine_funcion)
        .method("Riben_click", &Packing_script::Riben_click)
        .method("ANimationAwake", &Packing_script::ANimationAwake)
        .method("car_and_level_selection", &Packing_script::car_and_level_selection)
        .method("OpenCarSelection", &Packing_script::OpenCarSelection)
        .method("envirment_selection_btn", &Packing_script::envirment_selection_btn)
        .method("CarSelection", &Packing_script::CarSelection)
        .method("Enviroment_selection", &Packing_script::Enviroment_selection)
        .method("Open_unlock_car_panle", &Packing_script::Open_unlock_car_panle)
        .method("Buy_Car", &Packing_script::Buy_Car)
        .method("Video_Car", &Packing_script::Video_Car)
        .method("Close_Unlock", &Packing_script::Close_Unlock)
        .method("Offer_Video_Car", &Packing_script::Offer_Video_Car)
        .method("Open_Gift", &Packing_script::Open_Gift)
        .method("Gift_Done", &Packing_script::Gift_Done)
        .method("NoThanks", &Packing_script::NoThanks)
        .method("LoadNext_scene", &Packing_script::LoadNext_scene)
        .method("Cros", &Packing_script::Cros)
        .field("price_to_unlock", &Packing_script::price_to_unlock)
        .property(
            "temp_value", [](const Packing_script& p) { return p.temp_value_; },
            [](Packing_script&, int) {})
        .property(
            "offered", [](const Packing_script& p) { return p.offered_; },
            [](Packing_script&, int) {})
        .static_field("car_no", &Packing_script::car_no);
}

// Every number but 1 and 2 gives the forest, so an unexpected saved value still leads to a road.
std::string Packing_script::drive_scene(int envir) {
    switch (envir) {
        case 1:
            return "Snow_GamePlay";
        case 2:
            return "City_GamePlay";
        default:
            return "Forest_GamePlay";
    }
}

void Packing_script::awake() {
    ins = this;
    show(vehical_btn, false);
    engine::PrefStore& p = engine::prefs();
    // Cleared on entry, because update() hides the gift button while this is 1 and a claim from an
    // earlier visit would hide it at once.
    p.set_int(keys::box, 0);
    // Vehicle 0 is opened here, since first_locked() starts at 1 and would never offer it.
    if (p.get_int(keys::car(0)) == 0) p.set_int(keys::car(0), 1);
    car_no = static_cast<int>(drive::vehicle_index(p.get_int(keys::SelectedCar)));

    // The order card is done with; the burger is shown here, fixed, waiting for its box.
    if (GameObject* orders = engine::find("Donut_Controller")) {
        // Shrunk to nothing and not destroyed, so the object and its components live on.
        orders->transform().set_local_scale({0, 0, 0});
        // The check's marks were for the topping table; its words would still show, tiny.
        if (auto* check = orders->get_component<Donut_Controller_Comparison_Kv>())
            show(check->Compare_Pop_Up, false);
    }
    if (GameObject* burger = kept_dishes::find(kept_dishes::kBurger)) {
        burger->transform().set_position(kBurgerWaits);
        burger->transform().set_local_scale(kBurgerScale);
        for (const char* part : {"burger_1 (1)", "burger_top"})
            if (GameObject* o = engine::runtime().find_any(part)) station::set_box(o, false);
        // Only the drag component is destroyed; the bun top itself stays on the burger.
        if (GameObject* top = engine::runtime().find_any("burger_top"))
            engine::destroy(top->get_component_by_class("Drag_Generic_Burger_Top"));
    } else {
        SNACK_TRACE("packing: no burger came from the kitchen; the boxes close empty");
    }
    show(btn_box, true);
    refresh_cars();
    refresh_routes();
    if (drive::kVehicleCount > 0 && first_locked() < 0) show(watchVedioBtn, false);
}

void Packing_script::start() {
    // The pulse starts now although Riben_click() shows the two buttons much later; they are
    // already pulsing when they slide in.
    ANimationAwake();
    play(Vo_Pick_A_Box);
    show(box_hint, true);
}

void Packing_script::on_destroy() {
    // Clears the pointer only while it is still this object's, so a newer instance that has
    // registered itself is not lost.
    if (ins.get() == this) ins.reset();
}

void Packing_script::update() {
    if (engine::prefs().get_int(keys::box) == 1) show(btn_box, false);
}

void Packing_script::Select_Box(int box_value) {
    // Nothing lowers boxed_ again, so the first valid tap settles the box for this visit.
    if (boxed_ || box_value < 0 || static_cast<std::size_t>(box_value) >= Boxs.size()) return;
    boxed_ = true;
    temp_value_ = box_value;
    for (const Ref<GameObject>& b : Boxs)
        show(b, false);
    show(Boxs[static_cast<std::size_t>(box_value)], true);
    show(box_hint, false);
    station::cheer("Celebration_s");
    start_routine(box_closes(box_value));
}

// The first wait equals the burger's one-second move, so the box begins to close only once the
// burger is inside. The next button follows a second later, two seconds after the tap.
engine::Routine Packing_script::box_closes(int v) {
    if (GameObject* burger = kept_dishes::find(kept_dishes::kBurger))
        engine::tween::move(burger->transform(), kInTheBox, 1.0f).ease(engine::Ease::InOutSine);
    co_await engine::wait(1.0);
    // The index needs no check here because Select_Box() tested it before starting the routine.
    if (GameObject* box = Boxs[static_cast<std::size_t>(v)].get())
        if (auto* anim = box->get_component<engine::Animator>()) {
            anim->set_enabled(true);
            anim->restart();
        }
    co_await engine::wait(1.0);
    show(Next1, true);
    station::slide_in(Next1.get(), 0.6f);
    station::cheer("P_Winning_Star");
}

void Packing_script::Active_riban_bar() {
    // The ribbon bar stays shut until a box is chosen.
    if (!boxed_) return;
    show(Next1, false);
    show(box_bar, false);
    show(riban_bar, true);
    show(ribbon_hint, true);
    play(Vo_Pick_A_Ribbon);
}

void Packing_script::Ribine_funcion(int riban_value) {
    if (!boxed_ || riban_value < 0) return;
    auto r = static_cast<std::size_t>(riban_value);
    // The parts of a ribbon share one index, and each is tested against its own list. With three
    // names in the first two lists and two in the third, ribbon 2 changes rib1 and rib2 and leaves
    // rib3 alone.
    auto look = [r](const Ref<engine::SpriteRenderer>& part,
                    const std::vector<std::string>& sprites) {
        if (part && r < sprites.size()) {
            part->sprite = sprites[r];
            part->game_object().set_active(true);
        }
    };
    look(rib1, rib1_sprites);
    look(rib2, rib2_sprites);
    look(rib3, rib3_sprites);
    show(ribbon_hint, false);
    station::cheer("Celebration_s");
    // Further taps still change the ribbon's look, but only the first starts the timer, so trying
    // several does not put off the next step.
    if (!ribboned_) {
        ribboned_ = true;
        invoke("Riben_click", 1.0);
    }
}

void Packing_script::Riben_click() {
    // Reached by the timer and also by name. revealed_ makes it happen once, and the cancel drops
    // a timer still pending after an early call.
    if (!ribboned_ || revealed_) return;
    revealed_ = true;
    cancel_invoke("Riben_click");
    show(riban_bar, false);
    for (GameObject* b : {next_btn.get(), vehical_btn.get()})
        if (b) b->set_active(true);
    if (next_btn) engine::tween::local_move(next_btn->transform(), {420, -200, 0}, 1.0f);
    if (vehical_btn) engine::tween::local_move(vehical_btn->transform(), {-420, -200, 0}, 1.0f);
    show(Next, true);
    play(Vo_Pick_A_Car);
}

void Packing_script::ANimationAwake() {
    // The two buttons pulse for ever, asking to be pressed (their place is the slide's).
    for (GameObject* b : {next_btn.get(), vehical_btn.get()})
        if (b)
            engine::tween::scale(b->transform(), Vec3{1.08f, 1.08f, 1}, 0.5f)
                .ease(engine::Ease::OutSine)
                .loops(-1, engine::LoopType::Yoyo);
}

void Packing_script::car_and_level_selection() {
    show(cars_holder, true);
    // The banner is away while the selection is open; Cros() brings it back.
    Services::ads().hide_banner();
    OpenCarSelection();
}

// With cars true, the vehicle button takes sprite 1 and the map button sprite 0, and the reverse
// for routes. The button of the tab in view is switched off, so it cannot be pressed again while
// its tab is open.
void Packing_script::slide_tabs(bool cars) {
    // One tab in view at a time; the other waits hidden, so it can never catch a tap meant for
    // the one in view.
    GameObject* in = cars ? CarSeclection_panle.get() : enviroment_panle.get();
    GameObject* out = cars ? enviroment_panle.get() : CarSeclection_panle.get();
    if (out) out->set_active(false);
    if (in) {
        in->set_active(true);
        if (auto* r = in->get_component<engine::RectTransform>()) r->anchored_position = {0, -20};
    }
    set_image(vehicleBtn, vehicle_btn_sprite[cars ? 1 : 0]);
    set_image(MapBtn, MapBtnSprite[cars ? 0 : 1]);
    if (vehicleBtn)
        if (auto* b = vehicleBtn->game_object().get_component<engine::Button>())
            b->interactable = !cars;
    if (MapBtn)
        if (auto* b = MapBtn->game_object().get_component<engine::Button>()) b->interactable = cars;
}

void Packing_script::OpenCarSelection() {
    // Locks and ticks are brought up to date before the tab comes into view.
    refresh_cars();
    slide_tabs(true);
}

void Packing_script::envirment_selection_btn() {
    refresh_routes();
    slide_tabs(false);
}

// Redraws every vehicle from its saved state. The pictures, locks and ticks are all indexed by
// vehicle number, so each list needs an entry for every vehicle.
void Packing_script::refresh_cars() {
    for (std::size_t i = 0; i < drive::kVehicleCount; ++i) {
        const bool open = MianScene_script::car_unlocked(static_cast<int>(i));
        // The open picture is set only for an unlocked vehicle; a locked one keeps the picture it
        // has.
        if (open && cars_child[i] && !cars_sprites[i].empty())
            if (auto* img = cars_child[i]->get_component<engine::Image>())
                img->sprite = cars_sprites[i];
        show(cars_locks[i], !open);
        show(ticks[i], static_cast<int>(i) == car_no);
    }
    // With every vehicle open, a video has nothing left to offer.
    if (first_locked() < 0) show(watchVedioBtn, false);
}

// Only routes 1 and 2 can be locked; route 0 has no lock to draw. Each one's button, shadow and
// lock follow the same answer, so they cannot disagree.
void Packing_script::refresh_routes() {
    const bool snow = MianScene_script::route_unlocked(1);
    const bool city = MianScene_script::route_unlocked(2);
    if (snow_level) snow_level->interactable = snow;
    if (city_level) city_level->interactable = city;
    show(Snow_shadow, !snow);
    show(Snow_Lock, !snow);
    show(city_shadow, !city);
    show(City_Lock, !city);
    const int envir = engine::prefs().get_int(keys::envir);
    for (std::size_t i = 0; i < map_ticks.size(); ++i)
        show(map_ticks[i], static_cast<int>(i) == envir);
}

void Packing_script::CarSelection(int val) {
    if (val < 0 || val >= static_cast<int>(drive::kVehicleCount)) return;
    if (!MianScene_script::car_unlocked(val)) {
        // Set before the panel opens, because the panel shows whatever offered_ names.
        offered_ = val;
        Open_unlock_car_panle();
        return;
    }
    // car_no drives the ticks in this scene while the saved key carries the choice beyond it, so
    // both change together.
    car_no = val;
    engine::prefs().set_int(keys::SelectedCar, val);
    for (std::size_t i = 0; i < ticks.size(); ++i)
        show(ticks[i], static_cast<int>(i) == val);
    if (auto* own = game_object().get_component<engine::AudioSource>()) own->play();
}

void Packing_script::Enviroment_selection(int valu) {
    // A locked route's button is switched off; the choice itself refuses it as well.
    if (!MianScene_script::route_unlocked(valu)) return;
    engine::prefs().set_int(keys::envir, valu);
    if (auto* own = game_object().get_component<engine::AudioSource>()) own->play();
    for (std::size_t i = 0; i < map_ticks.size(); ++i)
        show(map_ticks[i], static_cast<int>(i) == valu);
}

// Gives the lowest locked number, or -1 when all are open: with 0 to 3 open and 4 locked it
// returns 4.
int Packing_script::first_locked() const {
    for (int i = 1; i < static_cast<int>(drive::kVehicleCount); ++i)
        if (!MianScene_script::car_unlocked(i)) return i;
    return -1;
}

void Packing_script::Open_unlock_car_panle() {
    refresh_cars();
    // Keeps an offer that still stands; one that is missing or already unlocked is replaced by the
    // first locked vehicle.
    if (offered_ < 0 || MianScene_script::car_unlocked(offered_)) offered_ = first_locked();
    if (offered_ < 0) return;
    const std::string icon = drive::vehicle_looks()[static_cast<std::size_t>(offered_)].icon_sprite;
    set_image(unlock_picture, icon);
    set_image(video_picture, icon);
    if (unlock_price_text) unlock_price_text->text = std::to_string(price_to_unlock);
    // One answer decides both panels, so exactly one is shown: buying when the coins suffice, the
    // video when they do not.
    const bool can = coins::can_pay(price_to_unlock);
    show(watchVediopanle, !can);
    show(car_Unlock_panle, can);
    if (!can) play(Vo_Need_Coins);
}

void Packing_script::Offer_Video_Car() {
    offered_ = first_locked();
    if (offered_ < 0) return;
    // Fills in the pictures and price but may choose the buying panel, so the two lines after it
    // must come last to force the video panel even for a child with enough coins.
    Open_unlock_car_panle();
    show(car_Unlock_panle, false);
    show(watchVediopanle, true);
}

// Shared end of both ways to pay. The number arrives as a copy, so clearing offered_ below does
// not lose it.
void Packing_script::unlock(int car) {
    engine::prefs().set_int(keys::car(car), 1);
    show(car_Unlock_panle, false);
    show(watchVediopanle, false);
    offered_ = -1;
    station::cheer("Celebration_s");
    // Relies on the key written above: CarSelection() would answer a vehicle still locked by
    // opening the offer again. The new vehicle is also chosen at once.
    CarSelection(car);
    refresh_cars();
}

void Packing_script::Buy_Car() {
    // After a purchase offered_ is -1, so a second press pays nothing.
    if (offered_ < 0 || MianScene_script::car_unlocked(offered_)) return;
    if (!coins::pay(price_to_unlock)) {
        // Opening the panel again repeats the coin test, which turns a refused purchase into the
        // video offer.
        Open_unlock_car_panle();
        return;
    }
    unlock(offered_);
}

void Packing_script::Video_Car() {
    // Bound to a rewarded video's end: only a video watched through gets here.
    if (offered_ < 0 || MianScene_script::car_unlocked(offered_)) return;
    unlock(offered_);
}

void Packing_script::Close_Unlock() {
    offered_ = -1;
    show(car_Unlock_panle, false);
    show(watchVediopanle, false);
}

void Packing_script::Open_Gift() {
    if (gift) gift->Open_Panel();
}

void Packing_script::Gift_Done() {
    // The gift writes the vehicle's key itself and never passes through unlock(), so the locks
    // here must be redrawn afterwards.
    refresh_cars();
}

void Packing_script::NoThanks() {
    if (gift) gift->NoThanks_func();
}

void Packing_script::LoadNext_scene() {
    // A ribbon is required, and going_ swallows further taps during the wait and the load. It is
    // lowered again only if the load fails.
    if (going_ || !ribboned_) return;
    going_ = true;
    // An inactive object is switched on and straight off again, ending as it began; one already
    // active is left alone.
    if (ADS_CALLER && !ADS_CALLER->active_self()) {
        ADS_CALLER->set_active(true);
        ADS_CALLER->set_active(false);
    }
    start_routine(go_after(0.1));
}

engine::Routine Packing_script::go_after(double seconds) {
    co_await engine::wait(seconds);
    // Read after the wait and straight from the preferences, so the latest route choice counts.
    const std::string scene = drive_scene(engine::prefs().get_int(keys::envir));
    show(Loading_scene_canvas, true);
    if (!load_through_panel(loadin_panle.get(), scene, "packing")) {
        // The road is not there yet: the child stays here with every button still working.
        show(Loading_scene_canvas, false);
        going_ = false;
    }
}

void Packing_script::Cros() {
    show(cars_holder, false);
    // Drops any open offer along with the selection, so no unlock panel stays behind over the
    // packing table.
    Close_Unlock();
    Services::ads().show_banner();
    play(Vo_Tap_Go);
}

}  // namespace game
