#pragma once
// A dough ball in the bowl: dropped on the tray it becomes the raw patty there, and the tray
// closes until that patty is plated.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class Dough_Making_Trey_Coll : public engine::Component {
    SNACK_CLASS(Dough_Making_Trey_Coll)
  public:
    std::string _Game_Object;                     // this ball's name
    std::string _Col_Game_Object;                 // the tray zone's name
    engine::Ref<engine::GameObject> Active_Meat;  // its raw patty on the tray (box off at first)
    engine::Ref<engine::GameObject> Bowl_Indi;
    engine::Ref<engine::GameObject> Trey_Collider;
    engine::Ref<engine::AudioSource> Drag_s;

    void on_trigger_enter_2d(engine::Collider2D& other) override;

    static void describe(engine::ClassBuilder<Dough_Making_Trey_Coll>& b) {
        b.field("_Game_Object", &Dough_Making_Trey_Coll::_Game_Object)
            .field("_Col_Game_Object", &Dough_Making_Trey_Coll::_Col_Game_Object);
    }

  private:
    engine::Routine land(bool on_tray);
};

}  // namespace game
