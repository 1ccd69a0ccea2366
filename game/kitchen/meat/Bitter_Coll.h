#pragma once
// The beater's head ("bitter_collider"): inside the bowl's zone the meat is mixed (its
// animation, the bar's animation and the mixing sound run); out of it they stop.

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class Bitter_Coll : public engine::Component {
    SNACK_CLASS(Bitter_Coll)
  public:
    static inline engine::Ref<Bitter_Coll> _inst;

    engine::Ref<engine::GameObject> Current_Indi, Current_Meat, Meat_Anim, Bitter_Sound,
        Bar_Panel_Front;
    engine::Ref<engine::AudioSource> Mix_s;

    void awake() override;
    void on_destroy() override;
    void on_trigger_enter_2d(engine::Collider2D& other) override;
    void on_trigger_exit_2d(engine::Collider2D& other) override;

    static void describe(engine::ClassBuilder<Bitter_Coll>&) {}

  private:
    bool in_bowl(const engine::Collider2D& other) const;
    engine::Routine mix(bool on);
};

}  // namespace game
