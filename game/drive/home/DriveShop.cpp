/*
 * Sells and selects the drive's vehicles and roads. A press goes through Choose_Vehicle or
 * Choose_Route, which pays for a closed card through buy, saves the choice and redraws the cards
 * with refresh. What is open or chosen is read from the saved preferences each time, not held in
 * the component, so the static queries need no shop object. The upgrade panel shares the refusal
 * and the balance text.
 */
#include "game/drive/home/DriveShop.h"

#include "engine/tween/fluent.h"
#include "game/economy/toy_coins.h"
#include "game/shell/menus/MianScene_script.h"
#include "game/shell/session/show.h"

namespace game {

namespace {

void play(engine::AudioSource* a) {
    if (a) a->play();
}

void show_card(const DriveShop::Card& c, bool open, bool chosen, int price) {
    show(c.lock, !open);
    show(c.priceTag, !open);
    show(c.tick, open && chosen);
    if (c.price) c.price->text = std::to_string(price);
}

}  // namespace

void refuse_purchase(engine::GameObject* card, engine::AudioSource* refused,
                     engine::AudioSource* voice) {
    // The sounds come before the card test, so a refusal without a card is still heard.
    play(refused);
    play(voice);
    if (!card) return;
    // A shake that settles back exactly, however often the child presses.
    engine::tween::kill(card->transform(), true);
    engine::tween::punch_scale(card->transform(), {0.15f, 0.15f, 0}, 0.45f, 8, 0.5f);
}

void show_toy_balance(engine::Text* text) {
    if (text) text->text = std::to_string(toy_coins::balance());
}

std::string DriveShop::vehicle_key(std::size_t car) {
    return "Drive_car" + std::to_string(car);
}

std::string DriveShop::route_key(std::size_t route) {
    return "Drive_route" + std::to_string(route);
}

// Either source is enough: the packing scene's unlock or a 1 under the drive's own key.
bool DriveShop::vehicle_open(std::size_t car) {
    if (car >= drive::kVehicleCount) return false;
    return MianScene_script::car_unlocked(static_cast<int>(car)) ||
           engine::prefs().get_int(vehicle_key(car)) == 1;
}

bool DriveShop::route_open(std::size_t route) {
    if (route >= kRoutes) return false;
    return MianScene_script::route_unlocked(static_cast<int>(route)) ||
           engine::prefs().get_int(route_key(route)) == 1;
}

// The fallback is returned but not saved, so the saved choice counts again once that vehicle is
// open.
std::size_t DriveShop::chosen_vehicle() {
    std::size_t car = drive::vehicle_index(engine::prefs().get_int(kCarKey));
    return vehicle_open(car) ? car : 0;
}

std::size_t DriveShop::chosen_route() {
    int saved = engine::prefs().get_int(kRouteKey);
    // The range is tested while the number is still signed: a saved -1 or 3 becomes road 0, where
    // casting -1 first would give a huge index.
    auto route = saved >= 0 && saved < static_cast<int>(kRoutes) ? static_cast<std::size_t>(saved)
                                                                 : std::size_t{0};
    return route_open(route) ? route : 0;
}

// Callers test that the item is still closed; this method does not, and would charge again. The
// key is written only after the payment succeeds, so a refusal leaves it unchanged.
bool DriveShop::buy(const std::string& key, int price, engine::GameObject* card) {
    if (!toy_coins::pay(price)) {
        ++refused_;
        refuse_purchase(card, refusedSound.get(), needCoinsVoice.get());
        show_toy_balance(coinText.get());
        return false;
    }
    engine::prefs().set_int(key, 1);
    engine::prefs().save();
    play(boughtSound.get());
    return true;
}

void DriveShop::Choose_Vehicle(int car) {
    if (car < 0 || car >= static_cast<int>(drive::kVehicleCount)) return;
    auto i = static_cast<std::size_t>(car);
    // The && runs buy only for a closed vehicle. Vehicle 3 costs 80: paid, "Drive_car3" becomes 1
    // and "Drive_Car" 3; refused, both stay as they were.
    if (!vehicle_open(i) && !buy(vehicle_key(i), kVehiclePrices[i], vehicleCards[i].button.get()))
        return;
    engine::prefs().set_int(kCarKey, car);
    engine::prefs().save();
    play(choseSound.get());
    refresh();
}

void DriveShop::Choose_Route(int route) {
    if (route < 0 || route >= static_cast<int>(kRoutes)) return;
    auto i = static_cast<std::size_t>(route);
    if (!route_open(i) && !buy(route_key(i), kRoutePrices[i], routeCards[i].button.get())) return;
    engine::prefs().set_int(kRouteKey, route);
    engine::prefs().save();
    play(choseSound.get());
    refresh();
}

void DriveShop::refresh() {
    std::size_t car = chosen_vehicle(), route = chosen_route();
    for (std::size_t i = 0; i < vehicleCards.size(); ++i)
        show_card(vehicleCards[i], vehicle_open(i), i == car, kVehiclePrices[i]);
    for (std::size_t i = 0; i < routeCards.size(); ++i)
        show_card(routeCards[i], route_open(i), i == route, kRoutePrices[i]);
    show_toy_balance(coinText.get());
}

// The two choices are worked out at each read; their setters ignore the value.
void DriveShop::describe(engine::ClassBuilder<DriveShop>& b) {
    b.method("Choose_Vehicle", &DriveShop::Choose_Vehicle)
        .method("Choose_Route", &DriveShop::Choose_Route)
        .method("refresh", &DriveShop::refresh)
        .field("refused", &DriveShop::refused_)
        .property(
            "chosenVehicle", [](const DriveShop&) { return static_cast<int>(chosen_vehicle()); },
            [](DriveShop&, int) {})
        .property(
            "chosenRoute", [](const DriveShop&) { return static_cast<int>(chosen_route()); },
            [](DriveShop&, int) {});
}

}  // namespace game
