#pragma once
// The level-complete pop-up's sell button: the finished burger is sold for the level's
// coins. One sale per pop-up: the button greys out as it pays and a tick on it says "sold" by
// its shape.

#include "engine/core/engine.h"
#include "engine/fx/particle_system.h"

namespace game {

class Sell_Btn_Level_Complete_Pop_Up : public engine::Component {
    SNACK_CLASS(Sell_Btn_Level_Complete_Pop_Up)
  public:
    engine::Ref<engine::GameObject> Btn_Panel;  // carries the animator played on the sale
    engine::Ref<engine::ParticleSystem> Note_Particle;
    engine::Ref<engine::GameObject> Sold_Mark;  // shown once sold

    void Sell_Btn();

    // The coins the current level's burger sells for (0 outside the price table).
    static int level_amount();
    bool sold() const { return sold_; }

    static void describe(engine::ClassBuilder<Sell_Btn_Level_Complete_Pop_Up>& b);

  private:
    bool sold_ = false;
};

}  // namespace game
