#pragma once
// A fried patty: carried onto the plate it lands there, the Next button comes in, and the oil
// bottle comes back while patties are left to fry.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class Plate_Petty_Coll : public engine::Component {
    SNACK_CLASS(Plate_Petty_Coll)
  public:
    // Patties plated; back to 0 after the third. The fried patties wake only when they are
    // first shown, so the station's manager starts the count at scene creation.
    static inline int count = 0;

    std::string _Game_Object;      // the fried patty's name
    std::string _Col_Game_Object;  // the plate zone's name
    engine::Ref<engine::GameObject> Active_Petty_In_Plate;
    engine::Ref<engine::GameObject> Current_Indi;
    engine::Ref<engine::GameObject> Stove_Coll;
    engine::Ref<engine::GameObject> Oil_Bottle, Oil_Bottle_Indi;
    engine::Ref<engine::AudioSource> Drag_s;

    void on_trigger_enter_2d(engine::Collider2D& other) override;

    static void describe(engine::ClassBuilder<Plate_Petty_Coll>& b) {
        b.field("_Game_Object", &Plate_Petty_Coll::_Game_Object)
            .field("_Col_Game_Object", &Plate_Petty_Coll::_Col_Game_Object)
            .static_field("count", &count);
    }

  private:
    engine::Routine plate(bool on_plate);
};

}  // namespace game
