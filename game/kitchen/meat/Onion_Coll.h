#pragma once
// The onion bowl of the spoon scene: dropped on its zone it tips over the mixing bowl, the
// three portions pour in one after another, then it bounces off-screen and the beater wakes.

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/fx/particle_system.h"

namespace game {

class Onion_Coll : public engine::Component {
    SNACK_CLASS(Onion_Coll)
  public:
    std::string _Game_Object, _Col_Game_Object;
    engine::Ref<engine::ParticleSystem> Onion_P2;
    std::array<engine::Ref<engine::GameObject>, 3> Onion_in_Bowl;
    std::array<engine::Ref<engine::GameObject>, 6> Onion_in_Bowl_Main;
    engine::Ref<engine::GameObject> Current_Indication, Next_Indication, Next_item_BoxCollider;

    void on_trigger_enter_2d(engine::Collider2D& other) override;

    static void describe(engine::ClassBuilder<Onion_Coll>& b) {
        b.field("_Game_Object", &Onion_Coll::_Game_Object)
            .field("_Col_Game_Object", &Onion_Coll::_Col_Game_Object);
    }

  private:
    engine::Routine pour();
    void portion(std::size_t i);
    bool poured_ = false;
};

}  // namespace game
