#pragma once
// The frying station's manager: the stove knob that lights the flame and brings the oil
// bottle over, the Next button and the station's voice lines. The first one made is the scene's.

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace game {

class Petty_Fry_Burger_Main : public engine::Component {
    SNACK_CLASS(Petty_Fry_Burger_Main)
  public:
    static inline engine::Ref<Petty_Fry_Burger_Main> _inst;

    engine::Ref<engine::GameObject> On_Btn, Off_Btn;  // the knob's two pictures
    engine::Ref<engine::GameObject> Oil_Bottle;       // waits off to the side
    engine::Ref<engine::GameObject> Fire;
    engine::Ref<engine::GameObject> Indication_Stove_Btn, Indication_Oil_Bottle;
    engine::Ref<engine::AudioSource> Fire_s;
    engine::Ref<engine::RectTransform> Next_Btn;
    engine::Ref<engine::AudioSource> Vo_Add_Oil, Vo_Put_Petty_Frying, Vo_Change_The_Petty_Side,
        Vo_Putt_Petty_in_Plate;

    void awake() override;
    void on_destroy() override;
    void Stove_Btn();

    static void describe(engine::ClassBuilder<Petty_Fry_Burger_Main>& b);

  private:
    engine::Routine light();
};

}  // namespace game
