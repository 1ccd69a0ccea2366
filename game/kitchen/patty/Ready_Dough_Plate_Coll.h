#pragma once
// A finished patty: carried onto the plate it lands there with a hop, the tray opens for the
// next ball, and the Next button comes in from the first plated patty.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class Ready_Dough_Plate_Coll : public engine::Component {
    SNACK_CLASS(Ready_Dough_Plate_Coll)
  public:
    // Patties plated this visit; back to 0 after the third.
    static inline int count = 0;

    std::string _Game_Object;      // this patty's name
    std::string _Col_Game_Object;  // the plate zone's name
    engine::Ref<engine::GameObject> Active_Meat_In_Plate;
    engine::Ref<engine::GameObject> Plate_Indi;
    engine::Ref<engine::GameObject> Trey_Collider;
    engine::Ref<engine::GameObject> Bowl_Indi;
    engine::Ref<engine::GameObject> Next_Bowl_Dough;  // its box goes on (none for the last)
    engine::Ref<engine::AudioSource> Drag_s;

    void on_trigger_enter_2d(engine::Collider2D& other) override;

    static void describe(engine::ClassBuilder<Ready_Dough_Plate_Coll>& b) {
        b.field("_Game_Object", &Ready_Dough_Plate_Coll::_Game_Object)
            .field("_Col_Game_Object", &Ready_Dough_Plate_Coll::_Col_Game_Object)
            .static_field("count", &count);
    }

  private:
    engine::Routine plate(bool on_plate);
};

}  // namespace game
