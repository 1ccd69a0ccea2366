#pragma once
// The garage's four upgrade tracks, kept for each vehicle: a stronger engine (the motor's pull
// and its top turn), a firmer suspension (the wheel joints' spring), a higher top speed and a
// thriftier fuel tank. Each track has a few levels at rising prices in the toy balance
// "Coins"; the levels are saved per vehicle under "Drive_carN_TRACK" ("Drive_car3_engine").
//
// `apply` puts a vehicle's levels on it as a run starts, after the vehicle's own start-up
// values: level 0 of every track leaves those untouched, and every step stays well inside
// what the wheel joints and the ground keep steady (springs up to 6.6 Hz, speeds up to 38).
//
// The panel that sells them sits on the drive's home: a column per track with its icon, a row
// of pips for the levels bought and a buy button with the next price (a star once full).

#include <array>
#include <cstddef>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class CarController;

class VehicleUpgrades : public engine::Component {
    SNACK_CLASS(VehicleUpgrades)
  public:
    enum Track : int { engine_track, suspension_track, speed_track, fuel_track };
    static constexpr std::size_t kTracks = 4;
    static constexpr int kTopLevel = 4;  // levels 0 … 4

    // The price of the step from `level` to `level + 1`; 0 past the top.
    static int price(int track, int level);
    static int level(std::size_t vehicle, int track);
    static std::string key(std::size_t vehicle, int track);
    static const char* track_name(int track);

    // What each level does, as factors and steps on the vehicle's own values.
    static float engine_factor(int level);       // × motor torque and top turn
    static float suspension_hz_step(int level);  // + spring frequency, Hz
    static float speed_step(int level);          // + maxSpeed
    static float fuel_factor(int level);         // × fuel drained per step

    // Puts `vehicle`'s saved levels on `car` (and its run's fuel drain).
    static void apply(CarController& car, std::size_t vehicle);

    // The vehicle shown and upgraded: the drive home's chosen one.
    int vehicle = 0;
    std::array<std::array<engine::Ref<engine::Image>, kTopLevel>, kTracks> pips{};
    std::array<engine::Ref<engine::Text>, kTracks> priceText{};
    std::array<engine::Ref<engine::GameObject>, kTracks> priceTag{}, fullStar{}, buyButton{};
    engine::Ref<engine::Image> vehiclePicture;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::AudioSource> boughtSound, refusedSound, needCoinsVoice;

    void on_enable() override;

    // The buy button of a track: the next level for its price, or nothing at all when the
    // toy balance cannot cover it (a little shake and the voice asking for more coins).
    void Buy_Upgrade(int track);
    void refresh();

    int refused() const { return refused_; }

    static void describe(engine::ClassBuilder<VehicleUpgrades>& b);

  private:
    int refused_ = 0;
};

}  // namespace game
