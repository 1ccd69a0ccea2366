#pragma once
// The ticket house of the bunny shop: when the walking bunny reaches it, it shines and its
// button wakes; a tap hands out three tickets that jump to the three bunny holders, whose
// bunnies then take them.

#include "engine/core/engine.h"

namespace game {

class AnimationManager : public engine::Component {
    SNACK_CLASS(AnimationManager)
  public:
    static constexpr int kTickets = 3;
    static constexpr float kJumpHeight = 2;
    static constexpr double kJump = 1.0;

    void ReachOnTickHouse();
    void OnClickTickHouse();

    bool handing_out() const { return handing_out_; }
    int tickets_given() const { return given_; }

    static void describe(engine::ClassBuilder<AnimationManager>& b);

  private:
    engine::Routine tickets();
    bool handing_out_ = false;
    int given_ = 0;
};

}  // namespace game
