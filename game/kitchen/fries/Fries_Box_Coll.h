#pragma once
// The fries box, on its own drop zone: the salted heap brought over it fills the box fry by fry,
// the box hops, and the station's manager praises the dish and brings in its finish button.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class Fries_Box_Coll : public engine::Component {
    SNACK_CLASS(Fries_Box_Coll)
  public:
    std::string _Game_Object;                                // the box's own name
    std::string _Col_Game_Object;                            // the heap of salted fries
    std::vector<engine::Ref<engine::GameObject>> Box_Fries;  // shown one after another
    engine::Ref<engine::GameObject> Current_Indi;
    engine::Ref<engine::AudioSource> Drop_s;
    bool filled = false;

    static constexpr float kPerFry = 0.08f;

    void on_trigger_enter_2d(engine::Collider2D& other) override;

    static void describe(engine::ClassBuilder<Fries_Box_Coll>& b) {
        b.field("_Game_Object", &Fries_Box_Coll::_Game_Object)
            .field("_Col_Game_Object", &Fries_Box_Coll::_Col_Game_Object)
            .field("filled", &Fries_Box_Coll::filled);
    }

  private:
    engine::Routine fill(engine::Ref<engine::GameObject> heap);
};

}  // namespace game
