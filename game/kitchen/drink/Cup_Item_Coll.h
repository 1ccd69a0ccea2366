#pragma once
// Something that goes into the cup: an ice cube, the lid, the straw. Carried onto the cup's
// zone, it drops in: its copy in the cup pops into place, it leaves the hand, its sound plays
// and the station hears of it. Brought anywhere else it just goes back when let go (its drag
// script sees to that); once in the cup it is done, and a second touch of the zone counts
// for nothing.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class Cup_Item_Coll : public engine::Component {
    SNACK_CLASS(Cup_Item_Coll)
  public:
    std::string _Game_Object;                 // this piece's name
    std::string _Col_Game_Object;             // the cup zone's name
    engine::Ref<engine::GameObject> Placed;   // its copy in the cup, hidden until it drops in
    engine::Ref<engine::AudioSource> Drop_s;  // best on the copy: the piece itself goes quiet
    engine::Ref<engine::GameObject> Target;   // the station
    std::string On_Placed;                    // the operation called on Target
    float Drop_Height = 0.6f;                 // the copy falls this far into its place
    bool placed = false;

    void on_trigger_enter_2d(engine::Collider2D& other) override;

    static void describe(engine::ClassBuilder<Cup_Item_Coll>& b) {
        b.field("_Game_Object", &Cup_Item_Coll::_Game_Object)
            .field("_Col_Game_Object", &Cup_Item_Coll::_Col_Game_Object)
            .field("On_Placed", &Cup_Item_Coll::On_Placed)
            .field("placed", &Cup_Item_Coll::placed);
    }
};

}  // namespace game
