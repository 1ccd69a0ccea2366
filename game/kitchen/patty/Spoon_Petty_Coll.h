#pragma once
// A patty in the pan: the spatula brought onto it turns it over, it fries on its second side,
// then the fried patty may be carried to the plate.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/fx/particle_system.h"

namespace game {

class Spoon_Petty_Coll : public engine::Component {
    SNACK_CLASS(Spoon_Petty_Coll)
  public:
    std::string _Game_Object;                      // the pan patty's name
    std::string _Col_Game_Object;                  // the spatula's name
    engine::Ref<engine::GameObject> Simple_Petty;  // raw side
    engine::Ref<engine::GameObject> Ready_Petty;   // fried side, carried to the plate
    engine::Ref<engine::GameObject> Plate_Indi;
    engine::Ref<engine::GameObject> Spoon_Drag, Spoon_Indi;
    engine::Ref<engine::GameObject> Loading_Panel, Loading_Bar_Front;
    engine::Ref<engine::ParticleSystem> Smoke_P;
    engine::Ref<engine::AudioSource> Bounce_s, Fry_s;

    void on_trigger_enter_2d(engine::Collider2D& other) override;

    static void describe(engine::ClassBuilder<Spoon_Petty_Coll>& b) {
        b.field("_Game_Object", &Spoon_Petty_Coll::_Game_Object)
            .field("_Col_Game_Object", &Spoon_Petty_Coll::_Col_Game_Object);
    }

  private:
    engine::Routine flip(std::string other_name);
};

}  // namespace game
