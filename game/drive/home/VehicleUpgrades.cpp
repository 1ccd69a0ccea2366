/*
 * Sells upgrade levels for the drive home's chosen vehicle and puts saved levels on a car. The two
 * halves meet in the saved preferences: Buy_Upgrade writes a level under the vehicle's and track's
 * key, and apply reads it back through level. Levels read that way are held to 0 … 4, so the
 * factors and the price table get numbers they can handle. apply works on the car's current
 * values, so it belongs after the car's own start-up and once per run.
 */
#include "game/drive/home/VehicleUpgrades.h"

#include <algorithm>

#include "engine/physics/wheel_joint2d.h"
#include "game/drive/CarController.h"
#include "game/drive/GameManager.h"
#include "game/drive/home/DriveShop.h"
#include "game/drive/vehicle_catalog.h"
#include "game/economy/toy_coins.h"
#include "game/shell/session/show.h"

namespace game {

namespace {

// The price of each next level, per track: engine, suspension, speed, fuel.
constexpr std::array<std::array<int, VehicleUpgrades::kTopLevel>, VehicleUpgrades::kTracks>
    kPrices = {{
        {40, 80, 130, 200},
        {30, 60, 100, 150},
        {40, 80, 130, 200},
        {20, 40, 70, 110},
    }};
// In the order of Track. These words are part of the saved keys, so changing one would lose sight
// of levels already bought.
constexpr std::array<const char*, VehicleUpgrades::kTracks> kNames = {"engine", "suspension",
                                                                      "speed", "fuel"};

// Wheel-joint springs stay under this and damping within this, where the joints are steady at
// 50 physics steps a second.
constexpr float kStiffestSpring = 6.6f;
constexpr float kMostDamping = 0.9f;

int clamp_level(int level) {
    return std::clamp(level, 0, VehicleUpgrades::kTopLevel);
}

void play(engine::AudioSource* a) {
    if (a) a->play();
}

}  // namespace

// A row holds the steps from levels 0 to 3: engine at level 2 costs 130 to reach 3, while level 4
// has no next step and gives 0.
int VehicleUpgrades::price(int track, int level) {
    if (track < 0 || track >= static_cast<int>(kTracks) || level < 0 || level >= kTopLevel)
        return 0;
    return kPrices[static_cast<std::size_t>(track)][static_cast<std::size_t>(level)];
}

const char* VehicleUpgrades::track_name(int track) {
    return track >= 0 && track < static_cast<int>(kTracks) ? kNames[static_cast<std::size_t>(track)]
                                                           : "";
}

std::string VehicleUpgrades::key(std::size_t vehicle, int track) {
    return "Drive_car" + std::to_string(vehicle) + "_" + track_name(track);
}

int VehicleUpgrades::level(std::size_t vehicle, int track) {
    if (vehicle >= drive::kVehicleCount || track < 0 || track >= static_cast<int>(kTracks))
        return 0;
    return clamp_level(engine::prefs().get_int(key(vehicle, track)));
}

// Level 4 gives 1.4, two fifths more pull.
float VehicleUpgrades::engine_factor(int level) {
    return 1 + 0.1f * static_cast<float>(clamp_level(level));
}
float VehicleUpgrades::suspension_hz_step(int level) {
    return 0.2f * static_cast<float>(clamp_level(level));
}
float VehicleUpgrades::speed_step(int level) {
    return 2 * static_cast<float>(clamp_level(level));
}
// Level 4 gives 0.4, so the drain shrinks but stays above 0.
float VehicleUpgrades::fuel_factor(int level) {
    return 1 - 0.15f * static_cast<float>(clamp_level(level));
}

void VehicleUpgrades::apply(CarController& car, std::size_t vehicle) {
    int engine = level(vehicle, engine_track), springs = level(vehicle, suspension_track);
    int speed = level(vehicle, speed_track), fuel = level(vehicle, fuel_track);
    // Nothing bought: the vehicle stays exactly as it started.
    if (engine == 0 && springs == 0 && speed == 0 && fuel == 0) return;

    // The engine pulls harder and turns the wheel faster; the top speed lets it go further.
    float pull = engine_factor(engine);
    // Multiplies what the car has now: a second call at level 4 would make it 1.4 × 1.4 = 1.96
    // times the pull.
    car.set_motor_torque(car.motor().max_motor_torque * pull);
    car.set_power(car.power() * pull);
    car.maxSpeed += speed_step(speed);
    if (springs > 0)
        for (auto* joint : car.game_object().get_components<engine::WheelJoint2D>()) {
            engine::JointSuspension2D s = joint->suspension();
            // Level 4 adds 0.8 Hz: a joint at 5 goes to 5.8, one at 6.2 stops at 6.6 instead of 7.
            s.frequency = std::min(s.frequency + suspension_hz_step(springs), kStiffestSpring);
            s.damping_ratio =
                std::min(s.damping_ratio + 0.03f * static_cast<float>(springs), kMostDamping);
            joint->set_suspension(s);
        }
    // The drain belongs to the run, not the car; with no GameManager found, the other upgrades
    // still hold.
    if (fuel > 0)
        if (engine::GameObject* run = engine::runtime().find_with_tag("GameManager"))
            if (auto* gm = run->get_component<GameManager>())
                gm->set_fuel_drain(gm->fuel_drain() * fuel_factor(fuel));
}

// Reads the choice afresh at each enabling, because another vehicle may have been chosen
// meanwhile.
void VehicleUpgrades::on_enable() {
    vehicle = static_cast<int>(DriveShop::chosen_vehicle());
    refresh();
}

void VehicleUpgrades::Buy_Upgrade(int track) {
    if (track < 0 || track >= static_cast<int>(kTracks)) return;
    auto car = static_cast<std::size_t>(drive::vehicle_index(vehicle));
    int now = level(car, track);
    // This must stay ahead of the payment: at level 4 price gives 0, which is no price to sell at.
    if (now >= kTopLevel) return;  // full: nothing more to sell
    if (!toy_coins::pay(price(track, now))) {
        ++refused_;
        refuse_purchase(buyButton[static_cast<std::size_t>(track)].get(), refusedSound.get(),
                        needCoinsVoice.get());
        refresh();
        return;
    }
    // Suspension at level 2 costs 100 and is saved here as 3.
    engine::prefs().set_int(key(car, track), now + 1);
    engine::prefs().save();
    play(boughtSound.get());
    refresh();
}

void VehicleUpgrades::refresh() {
    auto car = static_cast<std::size_t>(drive::vehicle_index(vehicle));
    if (vehiclePicture) vehiclePicture->sprite = drive::vehicle_looks()[car].icon_sprite;
    for (std::size_t t = 0; t < kTracks; ++t) {
        int now = level(car, static_cast<int>(t));
        // Level 2 fills pips 0 and 1 and leaves 2 and 3 empty.
        for (std::size_t p = 0; p < pips[t].size(); ++p)
            if (pips[t][p])
                pips[t][p]->sprite = static_cast<int>(p) < now ? "pip_full" : "pip_empty";
        bool full = now >= kTopLevel;
        show(priceTag[t], !full);
        show(fullStar[t], full);
        if (priceText[t]) priceText[t]->text = std::to_string(price(static_cast<int>(t), now));
    }
    show_toy_balance(coinText.get());
}

void VehicleUpgrades::describe(engine::ClassBuilder<VehicleUpgrades>& b) {
    b.method("Buy_Upgrade", &VehicleUpgrades::Buy_Upgrade)
        .method("refresh", &VehicleUpgrades::refresh)
        .field("vehicle", &VehicleUpgrades::vehicle)
        .field("refused", &VehicleUpgrades::refused_);
    // Gives engineLevel, suspensionLevel, speedLevel and fuelLevel. t is captured by value because
    // the getters outlive the loop; the setters do nothing.
    for (int t = 0; t < static_cast<int>(kTracks); ++t)
        b.property(
            std::string(track_name(t)) + "Level",
            [t](const VehicleUpgrades& u) { return level(drive::vehicle_index(u.vehicle), t); },
            [](VehicleUpgrades&, int) {});
}

}  // namespace game
