#pragma once
// The fries station's manager: the first prompt, the praise when the box is full, the dish's
// finish button sliding in, and the back key, which leaves the way the home button does. The
// first one made is the scene's.

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace game {

class Fries_Making_Main : public engine::Component {
    SNACK_CLASS(Fries_Making_Main)
  public:
    static inline engine::Ref<Fries_Making_Main> _inst;

    engine::Ref<engine::GameObject> Start_Indi;   // points at the first potato
    engine::Ref<engine::AudioSource> Vo_Start;    // "put the potato in the cutter"
    engine::Ref<engine::AudioSource> Vo_Praise;   // "yummy fries, well done"
    engine::Ref<engine::RectTransform> Next_Btn;  // the dish's finish button, off to the side
    engine::Ref<engine::GameObject> Home_Btn;     // the back key presses it
    bool finished = false;

    static constexpr float kStartDelay = 0.5f;
    static constexpr float kPraiseDelay = 0.6f;
    static constexpr float kSlideTime = 1.0f;

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;
    // The box is full: cheer, praise, and bring in the finish button. Only the first call counts.
    void Dish_Done();

    static void describe(engine::ClassBuilder<Fries_Making_Main>& b);

  private:
    engine::Routine greet();
    engine::Routine praise();
};

}  // namespace game
