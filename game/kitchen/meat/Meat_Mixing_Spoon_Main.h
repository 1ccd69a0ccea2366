#pragma once
// The spoon scene's manager: the onion bowl waiting off-screen, the mixing bar, the Next
// button, the hint hand on the beater and the voice lines the seasoning steps play.

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "game/interaction/BeaterHandOwner.h"

namespace game {

class Meat_Mixing_Spoon_Main : public engine::Component, public BeaterHandOwner {
    SNACK_CLASS(Meat_Mixing_Spoon_Main)
  public:
    static inline engine::Ref<Meat_Mixing_Spoon_Main> _inst;

    engine::Ref<engine::GameObject> Onion_Bowl, Loading_Panel, Next_Btn, Beater_Mixing_Hand;
    engine::Ref<engine::AudioSource> Add_Salt, Add_Onion, Add_Ingrediants;

    void awake() override;
    void on_destroy() override;
    engine::GameObject* beater_mixing_hand() const override { return Beater_Mixing_Hand.get(); }

    static void describe(engine::ClassBuilder<Meat_Mixing_Spoon_Main>&) {}
};

}  // namespace game
