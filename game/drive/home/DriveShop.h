#pragma once
// The drive home's garage and road map, paid in the toy balance "Coins". A vehicle or road
// the packing scene has already opened ("car0" … "car9", "Snow_unlock", "city_unlock") is
// open here too; the rest are bought here once, for their price, and kept under the drive's
// own keys. The drive's own saved keys:
//
//   "Drive_Car"          the vehicle chosen here (0 … 9)
//   "Drive_Route"        the road chosen here (0 forest, 1 snow, 2 city)
//   "Drive_car0" …       1 once that vehicle is bought here
//   "Drive_route1", "Drive_route2"   1 once that road is bought here
//   "Drive_carN_TRACK"   the upgrade levels (VehicleUpgrades)
//
// A card whose price the balance cannot cover takes nothing: the card shakes, the coin count
// flashes and the voice asks for more coins. Nothing here goes below 0 or is sold twice.

#include <array>
#include <cstddef>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/drive/vehicle_catalog.h"

namespace game {

class DriveShop : public engine::Component {
    SNACK_CLASS(DriveShop)
  public:
    static constexpr std::size_t kRoutes = 3;
    static constexpr const char* kCarKey = "Drive_Car";
    static constexpr const char* kRouteKey = "Drive_Route";
    static constexpr std::array<int, drive::kVehicleCount> kVehiclePrices = {
        0, 40, 60, 80, 100, 130, 160, 200, 250, 300};
    static constexpr std::array<int, kRoutes> kRoutePrices = {0, 60, 120};
    static constexpr std::array<const char*, kRoutes> kRouteScenes = {
        "Forest_GamePlay", "Snow_GamePlay", "City_GamePlay"};

    static std::string vehicle_key(std::size_t car);
    static std::string route_key(std::size_t route);
    static bool vehicle_open(std::size_t car);
    static bool route_open(std::size_t route);
    // The choices, a vehicle or road not (or no longer) open falling back to the first.
    static std::size_t chosen_vehicle();
    static std::size_t chosen_route();

    struct Card {
        engine::Ref<engine::GameObject> button, lock, priceTag, tick;
        engine::Ref<engine::Text> price;
    };
    std::array<Card, drive::kVehicleCount> vehicleCards{};
    std::array<Card, kRoutes> routeCards{};
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::AudioSource> boughtSound, choseSound, refusedSound, needCoinsVoice;

    void start() override { refresh(); }

    // A card's press: an open one is chosen, a closed one bought and chosen when the toy
    // balance covers its price, else refused.
    void Choose_Vehicle(int car);
    void Choose_Route(int route);
    void refresh();

    int refused() const { return refused_; }
    static void describe(engine::ClassBuilder<DriveShop>& b);

  private:
    // Buys `key` for `price` unless already open; false (and the refusal) when short.
    bool buy(const std::string& key, int price, engine::GameObject* card);

    int refused_ = 0;
};

// The refusal every shop of the drive home gives: the card shakes, the voice asks for coins.
void refuse_purchase(engine::GameObject* card, engine::AudioSource* refused,
                     engine::AudioSource* voice);
// The toy balance written into `text`.
void show_toy_balance(engine::Text* text);

}  // namespace game
