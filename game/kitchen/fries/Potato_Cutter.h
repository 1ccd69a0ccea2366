#pragma once
// The fry cutter, on its drop zone: a potato brought over it drops into the hopper, the press
// pushes it through the blades and a bunch of sticks lands in the basket below. When every
// potato is cut the basket may be carried to the fryer.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class Potato_Cutter : public engine::Component {
    SNACK_CLASS(Potato_Cutter)
  public:
    std::string _Game_Object;                               // the cutter zone's own name
    std::vector<engine::Ref<engine::GameObject>> Potatoes;  // the pieces it takes
    // One bunch of sticks in the basket per potato, in cutting order.
    std::vector<engine::Ref<engine::GameObject>> Sticks;
    engine::Ref<engine::GameObject> Press;         // pushed down once per potato
    engine::Ref<engine::GameObject> Current_Indi;  // follows the potatoes still to cut
    engine::Ref<engine::GameObject> Basket, Basket_Indi;
    engine::Ref<engine::AudioSource> Chop_s, Vo_Next;
    int cut = 0;  // potatoes through the blades so far

    static constexpr float kPressDepth = 0.45f;
    static constexpr float kPressTime = 0.15f;

    void on_trigger_enter_2d(engine::Collider2D& other) override;

    static void describe(engine::ClassBuilder<Potato_Cutter>& b) {
        b.field("_Game_Object", &Potato_Cutter::_Game_Object).field("cut", &Potato_Cutter::cut);
    }

  private:
    engine::Routine chop(engine::Ref<engine::GameObject> potato);
    // Moves the hint under the first potato still waiting; false when none is left.
    bool point_at_next_potato();
    std::vector<engine::Ref<engine::GameObject>> taken_;  // on their way through, or cut
};

}  // namespace game
