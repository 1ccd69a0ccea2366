#pragma once
// Events of the mixing animation: praise at four points, and at its end the beater is
// taken away, the bar goes and the Next button slides in.

#include "engine/core/engine.h"

namespace game {

class Meat_Anim_Cmp : public engine::Component {
    SNACK_CLASS(Meat_Anim_Cmp)
  public:
    engine::Ref<engine::GameObject> Bitter_coll, Bitter_Drag, Bitter_Sound;

    void Animation_Complete();
    void Celebration_1();
    void Celebration_2();
    void Celebration_3();
    void Celebration_4();

    static void describe(engine::ClassBuilder<Meat_Anim_Cmp>& b);
};

}  // namespace game
