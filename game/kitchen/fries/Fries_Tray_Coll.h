#pragma once
// The draining tray, on its drop zone: the fried basket brought over it tips and shakes the
// fries out into a heap, goes back to hang in the fryer, and the salt shaker comes over.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class Fries_Tray_Coll : public engine::Component {
    SNACK_CLASS(Fries_Tray_Coll)
  public:
    std::string _Game_Object;                      // the tray zone's own name
    std::string _Col_Game_Object;                  // the fried basket
    engine::Ref<engine::GameObject> Basket_Fries;  // the golden sticks in the basket
    engine::Vec3 Basket_Rest{};                    // where the empty basket hangs again
    engine::Ref<engine::GameObject> Tray_Fries;    // the heap on the tray
    engine::Ref<engine::GameObject> Salt_Shaker;   // waits out of view until now
    engine::Vec3 Salt_At{};                        // where the shaker comes to
    engine::Ref<engine::GameObject> Current_Indi, Next_Indi;
    engine::Ref<engine::AudioSource> Shake_s, Vo_Next;
    bool emptied = false;

    static constexpr float kTipTime = 0.25f;
    static constexpr float kShakeTime = 0.6f;

    void on_trigger_enter_2d(engine::Collider2D& other) override;

    static void describe(engine::ClassBuilder<Fries_Tray_Coll>& b) {
        b.field("_Game_Object", &Fries_Tray_Coll::_Game_Object)
            .field("_Col_Game_Object", &Fries_Tray_Coll::_Col_Game_Object)
            .field("emptied", &Fries_Tray_Coll::emptied);
    }

  private:
    engine::Routine tip_out(engine::Ref<engine::GameObject> basket);
};

}  // namespace game
