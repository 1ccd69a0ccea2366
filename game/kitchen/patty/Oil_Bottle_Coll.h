#pragma once
// The oil bottle: tipped over the pan it pours, the oil spreads, and the next raw patty on the
// tray may be picked up.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class Oil_Bottle_Coll : public engine::Component {
    SNACK_CLASS(Oil_Bottle_Coll)
  public:
    // Pours so far; back to 0 after the third.
    static inline int count = 0;

    std::string _Game_Object;                     // the bottle's name
    std::string _Col_Game_Object;                 // the pan zone's name
    engine::Ref<engine::GameObject> Active_Anim;  // the pouring picture with its animator
    engine::Ref<engine::GameObject> Active_Item;  // the oil in the pan
    engine::Ref<engine::GameObject> Current_Indication, Next_Indication;
    std::vector<engine::Ref<engine::GameObject>> Trey_Petty;  // raw patties, in frying order
    engine::Ref<engine::AudioSource> Oil_Filling_s;

    void awake() override { count = 0; }
    void on_trigger_enter_2d(engine::Collider2D& other) override;

    static void describe(engine::ClassBuilder<Oil_Bottle_Coll>& b) {
        b.field("_Game_Object", &Oil_Bottle_Coll::_Game_Object)
            .field("_Col_Game_Object", &Oil_Bottle_Coll::_Col_Game_Object)
            .static_field("count", &count);
    }

  private:
    engine::Routine pour(bool on_pan);
};

}  // namespace game
