#pragma once
// The squishy ball's play scene: the ball chosen on the roller sits on its cushion, and the
// spin button brings out a spinning squishy ball of the same kind, or puts it away again.

#include <string>

#include "engine/core/engine.h"

namespace game {

class playingsquishy : public engine::Component {
    SNACK_CLASS(playingsquishy)
  public:
    engine::Ref<engine::GameObject> ChosenSpot;  // the chosen ball's copy sits at its origin
    engine::Ref<engine::GameObject> SpinSpot;    // the spinning ball hangs under it
    float ChosenScale = 2.2f;                    // the chosen ball, shown big

    // The spinning ball now out, or none.
    static inline engine::Ref<engine::GameObject> _SpawnedBall;

    static constexpr const char* kTemplates = "SquishyBall/SquishyBall_";
    static constexpr int kKinds = 3;
    static constexpr engine::Vec3 kSpinAt{0.79f, 0, 0};
    static constexpr float kSpinScale = 1.5f;
    static constexpr float kSpinSpeed = 50;  // degrees a second

    void start() override;
    void squishyfuc();

    // The template path of the spinning ball for the ball chosen last.
    static std::string template_for(int chosen);

    static void describe(engine::ClassBuilder<playingsquishy>& b);
};

}  // namespace game
