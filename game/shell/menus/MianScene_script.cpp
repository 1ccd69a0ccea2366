/*
 * Runs the hub: waking the phone, the ways into level and order play, and the panels for choosing
 * a vehicle and a route. awake puts the scene in a quiet state, then start launches wake_phone and
 * may open the gift; the ringing comes from that routine or from Gift_Done. The two panels keep no
 * choice of their own: it is written to the prefs, and refresh_cars or refresh_routes reads it
 * back to set buttons, locks and ticks.
 */
#include "game/shell/menus/MianScene_script.h"

#include "engine/core/log.h"
#include "engine/fx/animator.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "engine/ui/image.h"
#include "engine/ui/toolkit_button.h"
#include "game/kitchen/levels/Level_Selection.h"
#include "game/kitchen/levels/level_rules.h"
#include "game/kitchen/packing/GiftScript.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/saved_keys.h"
#include "game/shell/session/show.h"
#include "game/shell/start/scene_flow.h"

namespace game {

using engine::GameObject;
using engine::Services;

namespace {

std::vector<std::string> every_level() {
    std::vector<std::string> list;
    for (int i = 0; i < levels::kLevelCount; ++i)
        list.push_back(levels::scene_of(i));
    return list;
}

// Button and animator are switched together; a missing phone or component is passed over.
void enable_phone(GameObject* phone, bool on) {
    if (!phone) return;
    if (auto* b = phone->get_component<engine::ToolkitButton>()) b->set_enabled(on);
    if (auto* a = phone->get_component<engine::Animator>()) a->set_enabled(on);
}

}  // namespace

// Filled during static initialisation, so levels::scene_of must not depend on anything set up
// later. The position in the list is the level index.
const std::vector<std::string> MianScene_script::Level_To_Load = every_level();

// Route 0 is free, 1 needs the snow unlock and 2 the city unlock. Any other number counts as
// locked, so Enviroment_selection can pass its argument on unchecked.
bool MianScene_script::route_unlocked(int route) {
    switch (route) {
        case 0:
            return true;
        case 1:
            return engine::prefs().get_int(keys::Snow_unlock) == 1;
        case 2:
            return engine::prefs().get_int(keys::city_unlock) == 1;
        default:
            return false;
    }
}

// Vehicle 0 is open without a look at the prefs. The number is not checked against the vehicle
// count here; CarSelection does that before it asks.
bool MianScene_script::car_unlocked(int car) {
    return car == 0 || engine::prefs().get_int(keys::car(car)) == 1;
}

void MianScene_script::describe(engine::ClassBuilder<MianScene_script>& b) {
    b.method("Play_scene", &MianScene_script::Play_scene)
        .method("order_Mode", &MianScene_script::order_Mode)
        .method("OpenCarSelection", &MianScene_script::OpenCarSelection)
        .method("envirment_selection_btn", &MianScene_script::envirment_selection_btn)
        .method("Enviroment_selection", &MianScene_script::Enviroment_selection)
        .method("CarSelection", &MianScene_script::CarSelection)
        .method("Close_Panels", &MianScene_script::Close_Panels)
        .method("MoreGames", &MianScene_script::MoreGames)
        .method("Gift_Done", &MianScene_script::Gift_Done)
        .property(
            "cars_to_popup",
            [](const MianScene_script& m) { return static_cast<int>(m.cars_to_popup.size()); },
            [](MianScene_script&, int) {})
        .static_value("ins", [] { return engine::Value{static_cast<bool>(ins)}; });
}

void MianScene_script::awake() {
    ins = this;
    engine::Input::set_multi_touch_enabled(false);
    // No advert over the consent panel: accepting it brings the menu, and the banner with it.
    if (engine::prefs().get_int(keys::PrivacyPolicy, 0) == 1) Services::ads().show_banner();
    // Both buttons stay closed until the route panel is opened, when refresh_routes sets them from
    // the saved unlocks.
    if (snow_level) snow_level->interactable = false;
    if (city_level) city_level->interactable = false;
    show(indicater, false);
    engine::PrefStore& p = engine::prefs();
    // Passes since the last gift; a count that ran past 2 starts again as well.
    if (!p.has_key(keys::random_unlock) || p.get_int(keys::random_unlock) >= 2)
        p.set_int(keys::random_unlock, 0);
    // The phone, the sound layer and the indicater stay off until wake_phone turns them on.
    enable_phone(phone.get(), false);
    show(sound_layer, false);
    // Rebuilt from the saved unlocks: with vehicle 1 open and vehicle 2 locked, entry 0 is left
    // out and entry 1 goes in.
    cars_to_popup.clear();
    // Entry j is vehicle j + 1: the free vehicle 0 is never among them.
    for (std::size_t j = 0; j < cars_to_unlock.size(); ++j)
        if (cars_to_unlock[j] && !car_unlocked(static_cast<int>(j) + 1))
            cars_to_popup.push_back(cars_to_unlock[j]);
}

void MianScene_script::start() {
    // Started before the gift is opened, yet it looks at the gift panel only after its one-second
    // wait, when the line below has long run.
    start_routine(wake_phone());
    if (engine::prefs().get_int(keys::CarTo_pop) == 0 && gift) gift->Open_Panel();
}

void MianScene_script::on_destroy() {
    // If another instance has put itself in ins since, its entry must survive the end of this one.
    if (ins.get() == this) ins.reset();
}

engine::Routine MianScene_script::wake_phone() {
    co_await engine::wait(1.0);
    enable_phone(phone.get(), true);
    show(sound_layer, true);
    show(indicater, true);
    // The first visits open with the gift; the phone rings once it is out of the way.
    bool gift_open = gift_panle && gift_panle->active_self();
    // A nonzero CarTo_pop rings even with the gift panel open. At 0 a closed panel rings too,
    // while an open one silences the ring until Gift_Done.
    if (engine::prefs().get_int(keys::CarTo_pop) != 0 || !gift_open)
        ring_phone();
    else if (ring)
        ring->stop();
}

void MianScene_script::ring_phone() {
    // A ring already playing is not started over; the voice line is played on every call.
    if (ring && !ring->is_playing()) ring->play();
    if (Vo_Answer_The_Phone) Vo_Answer_The_Phone->play();
}

void MianScene_script::Gift_Done() {
    ring_phone();
}

void MianScene_script::Play_scene() {
    GameManager1& gm = GameManager1::Instance();
    gm._G_Level_Scene = 1;
    // A level is not an order: the two modes never hold together.
    gm._G_Order_Mode = 0;
    if (engine::prefs().get_int(keys::level_Val) != 0) {
        levels::set_last_map("levelSelection");
        load_through_panel(Loading_Panel.get(), "levelSelection", "hub");
        return;
    }
    // Nothing played yet: the first level starts at once.
    level_selection::temp_level_value = 0;
    // The same level counted in two ways: index 0 in temp_level_value, 1 in Level_Text. The scene
    // loaded is likewise the entry at index 0.
    gm.Level_Text = 1;
    load_through_panel(Loading_Panel.get(), Level_To_Load.front(), "hub");
}

void MianScene_script::order_Mode() {
    GameManager1& gm = GameManager1::Instance();
    // The reverse of what Play_scene sets, so a level flag from earlier does not linger into an
    // order.
    gm._G_Order_Mode = 1;
    gm._G_Level_Scene = 0;
    engine::runtime().load_scene("Order_Scene");
}

// Works from the prefs alone, so a new choice has to be stored before this is called.
void MianScene_script::refresh_cars() {
    const int chosen =
        static_cast<int>(drive::vehicle_index(engine::prefs().get_int(keys::SelectedCar)));
    for (std::size_t i = 0; i < drive::kVehicleCount; ++i) {
        const bool open = car_unlocked(static_cast<int>(i));
        if (cars_to_select[i])
            if (auto* b = cars_to_select[i]->get_component<engine::Button>())
                b->interactable = open;
        // Only an open vehicle gets its sprite from the list; a locked one keeps the picture it
        // has.
        if (open && cars_child[i] && !cars_sprites[i].empty())
            if (auto* img = cars_child[i]->get_component<engine::Image>())
                img->sprite = cars_sprites[i];
        show(cars_locks[i], !open);
        show(ticks[i], static_cast<int>(i) == chosen);
    }
}

void MianScene_script::refresh_routes() {
    const bool snow = engine::prefs().get_int(keys::Snow_unlock) == 1;
    const bool city = engine::prefs().get_int(keys::city_unlock) == 1;
    if (snow_level) snow_level->interactable = snow;
    if (city_level) city_level->interactable = city;
    // The index is the route number; entry 0 is left alone because route 0 has no lock.
    show(map_locks[1], !snow);
    show(map_locks[2], !city);
    const int envir = engine::prefs().get_int(keys::envir);
    // With envir at 2 only the third tick shows; a stored number that matches no entry leaves them
    // all hidden.
    for (std::size_t i = 0; i < map_ticks.size(); ++i)
        show(map_ticks[i], static_cast<int>(i) == envir);
}

void MianScene_script::OpenCarSelection() {
    // Refreshed before the panel shows, so unlocks made since its last opening are already in
    // place. Closing the other panel keeps the two from being open together.
    refresh_cars();
    show(enviroment_panle, false);
    show(CarSeclection_panle, true);
}

void MianScene_script::envirment_selection_btn() {
    refresh_routes();
    show(CarSeclection_panle, false);
    show(enviroment_panle, true);
}

void MianScene_script::Enviroment_selection(int valu) {
    // A locked route leaves the stored choice as it was.
    if (!route_unlocked(valu)) return;
    engine::prefs().set_int(keys::envir, valu);
    refresh_routes();
}

void MianScene_script::CarSelection(int val) {
    // The range is tested first, so car_unlocked never builds a key from a number outside the
    // list.
    if (val < 0 || val >= static_cast<int>(drive::kVehicleCount) || !car_unlocked(val)) return;
    engine::prefs().set_int(keys::SelectedCar, val);
    refresh_cars();
}

void MianScene_script::Close_Panels() {
    show(CarSeclection_panle, false);
    show(enviroment_panle, false);
}

void MianScene_script::MoreGames() {
    Services::device().open_url(Services::ads().more_games_address());
}

}  // namespace game
