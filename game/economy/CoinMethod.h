#pragma once
// On the coin image inside each big level-complete coin: a random idle animation, and the
// burst when the player taps it (the small coin and star fly to the bars).

#include "engine/core/engine.h"

namespace game {

class CoinMethod : public engine::Component {
    SNACK_CLASS(CoinMethod)
  public:
    // Starts one of the five idle animations at random.
    void AssignEffect();
    void CoinBehave1();  // breathes: scale to 0.8 of its size and back
    void CoinBehave2();  // sways half a turn and back
    void CoinBehave3();  // bobs up and down
    void CoinBehave4();  // wobbles like a needle
    void CoinBehave5();  // wobbles like jelly
    // Bound to the big coin's button.
    void DestroyCoin();
    void DestroyCoinAndGenerateSmallOne();

    static void describe(engine::ClassBuilder<CoinMethod>& b) {
        b.method("AssignEffect", &CoinMethod::AssignEffect)
            .method("CoinBehave1", &CoinMethod::CoinBehave1)
            .method("CoinBehave2", &CoinMethod::CoinBehave2)
            .method("CoinBehave3", &CoinMethod::CoinBehave3)
            .method("CoinBehave4", &CoinMethod::CoinBehave4)
            .method("CoinBehave5", &CoinMethod::CoinBehave5)
            .method("DestroyCoin", &CoinMethod::DestroyCoin)
            .method("DestroyCoinAndGenerateSmallOne", &CoinMethod::DestroyCoinAndGenerateSmallOne);
    }

  private:
    engine::Routine burst();
};

}  // namespace game
