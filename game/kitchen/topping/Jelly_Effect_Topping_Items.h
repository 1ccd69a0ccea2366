#pragma once
// A button that keeps pulsing: a quick elastic swell to Scale_1, then a slower one to Scale_2,
// both back and forth for ever. It starts again each time it is switched back on.

#include "engine/core/engine.h"

namespace game {

class Jelly_Effect_Topping_Items : public engine::Component {
    SNACK_CLASS(Jelly_Effect_Topping_Items)
  public:
    float Scale_1 = 1.1f, Scale_2 = 1.05f;

    void on_enable() override;
    void scaleeffect();

    static void describe(engine::ClassBuilder<Jelly_Effect_Topping_Items>& b);
};

// Grid animator that restarts whenever its grid is shown; Stop_Anim freezes it.
class Topping_Grid_Anim_False : public engine::Component {
    SNACK_CLASS(Topping_Grid_Anim_False)
  public:
    void on_enable() override;
    void Stop_Anim();

    static void describe(engine::ClassBuilder<Topping_Grid_Anim_False>& b) {
        b.method("Stop_Anim", &Topping_Grid_Anim_False::Stop_Anim);
    }
};

}  // namespace game
