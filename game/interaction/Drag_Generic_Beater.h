#pragma once
// The hand beater of the spoon-mixing station: dragged inside its box, left where it is let
// go. The meat is animated (with the mixing sound and the progress bar's animation) only
// while the beater is being moved; letting go stops all of it and brings the hint hand back.

#include "engine/audio/audio_source.h"
#include "game/interaction/BoxDrag.h"

namespace game {

class Drag_Generic_Beater : public BoxDrag {
    SNACK_CLASS(Drag_Generic_Beater)
  public:
    engine::Ref<engine::GameObject> Hand_Beater;
    engine::Ref<engine::GameObject> Current_Indi;
    engine::Ref<engine::GameObject> Current_Meat;
    engine::Ref<engine::GameObject> Meat_Anim;
    engine::Ref<engine::GameObject> Bitter_Sound;
    engine::Ref<engine::GameObject> Bar_Panel_Front;
    engine::Ref<engine::AudioSource> Mix_s;

    static void describe(engine::ClassBuilder<Drag_Generic_Beater>& b) { describe_box(b); }

  protected:
    void pressed() override;
    void moved() override;
    void released() override;

  private:
    void start_mixing();
    void stop_mixing();
};

}  // namespace game
