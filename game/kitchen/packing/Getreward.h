#pragma once
// Pays a rewarded video watched to the end (bound to the video's completion, never to the
// button): the gifted vehicle, double coins, or twenty coins.

#include "engine/core/engine.h"

namespace game {

class Getreward : public engine::Component {
    SNACK_CLASS(Getreward)
  public:
    enum Reward { VehicleGift = 0, DoubleCoins = 1, TwentyCoins = 2 };
    int RewardInteger = VehicleGift;

    void Coin();

    static void describe(engine::ClassBuilder<Getreward>& b) {
        b.method("Coin", &Getreward::Coin).field("RewardInteger", &Getreward::RewardInteger);
    }

  private:
    void vehicle_gift();
    void double_coins();
    void twenty_coins();
};

}  // namespace game
