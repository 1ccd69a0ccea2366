#pragma once
// The fryer's oil, on its drop zone: the basket of raw sticks brought over it is dipped, the oil
// bubbles and sizzles and the timer bar fills; once the bar is full the sticks are golden and
// the basket may be lifted out.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/fx/particle_system.h"
#include "engine/ui/image.h"

namespace game {

class Fryer_Coll : public engine::Component {
    SNACK_CLASS(Fryer_Coll)
  public:
    std::string _Game_Object;                       // the oil zone's own name
    std::string _Col_Game_Object;                   // the basket of raw sticks
    engine::Ref<engine::GameObject> Basket_In_Oil;  // the dipped basket, lifted out afterwards
    engine::Ref<engine::GameObject> Raw_Sticks, Golden_Sticks;  // what the dipped basket holds
    engine::Ref<engine::GameObject> Fry_Bar;                    // the timer, shown while frying
    engine::Ref<engine::Image> Fry_Bar_Fill;  // fills by itself while shown (a FillUp)
    engine::Ref<engine::ParticleSystem> Bubbles_P;
    engine::Ref<engine::GameObject> Current_Indi, Next_Indi;
    engine::Ref<engine::AudioSource> Dip_s, Fry_s, Vo_Next;
    bool frying = false;
    bool fried = false;

    static constexpr float kDipTime = 0.35f;

    void on_trigger_enter_2d(engine::Collider2D& other) override;

    static void describe(engine::ClassBuilder<Fryer_Coll>& b) {
        b.field("_Game_Object", &Fryer_Coll::_Game_Object)
            .field("_Col_Game_Object", &Fryer_Coll::_Col_Game_Object)
            .field("frying", &Fryer_Coll::frying)
            .field("fried", &Fryer_Coll::fried);
    }

  private:
    engine::Routine fry();
    bool bar_full() const;
};

}  // namespace game
