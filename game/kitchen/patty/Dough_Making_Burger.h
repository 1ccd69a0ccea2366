#pragma once
// The patty shaping station's manager: the hints the station steps share, the Next button and
// the voice line asking for presses. The first one made is the scene's.

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace game {

class Dough_Making_Burger : public engine::Component {
    SNACK_CLASS(Dough_Making_Burger)
  public:
    static inline engine::Ref<Dough_Making_Burger> _inst;

    engine::Ref<engine::GameObject> Petty_Btn_Indi;    // points at the raw patty: press it
    engine::Ref<engine::GameObject> Petty_Plate_Indi;  // points at the plate
    engine::Ref<engine::RectTransform> Next_Btn;       // off-screen until a patty is plated
    engine::Ref<engine::AudioSource> Vo_Click_On_Petty;

    void awake() override;
    void on_destroy() override;

    static void describe(engine::ClassBuilder<Dough_Making_Burger>& b);
};

}  // namespace game
