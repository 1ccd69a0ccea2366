#pragma once
// The squishy ball's choice scene: the ball the child drops on the roller is taken along, the
// roller drives off with it, and the play scene opens with that ball. The chosen ball is kept
// across the change only until the play scene has made its own copy.

#include "engine/core/engine.h"

namespace game {

class SquishyballScript : public engine::Component {
    SNACK_CLASS(SquishyballScript)
  public:
    engine::Ref<engine::GameObject> roller;  // carries a MoveTween, switched off at first

    static inline engine::Ref<engine::GameObject> clickball;  // the chosen ball, kept
    static inline int ball = 1;                               // the chosen ball's number

    static constexpr const char* kDroppedTag = "clickedball";
    static constexpr const char* kBallTag = "Squishyball";
    static constexpr int kPlayScene = 7;  // the play scene's place in the build list

    void start() override;
    void squishydragend();

    // The number at the end of a ball's name ("Squishy_2" is 2); 1 when there is none.
    static int number_of(const engine::GameObject& ball);
    // Hands the kept ball over: returns it and forgets it (none when nothing was chosen).
    static engine::GameObject* take_chosen();

    static void describe(engine::ClassBuilder<SquishyballScript>& b);

  private:
    engine::Routine carry_off();
    bool chosen_ = false;
};

}  // namespace game
