#pragma once
// Freezing the controls behind a pop-up. The first freeze records whether each control was on
// and switches it off; a freeze on top of it only counts; the last release puts every recorded
// state back. A release with nothing frozen changes nothing. So pop-ups that overlap, or close
// twice, never leave a control dead for good, and never wake one that was off before.

#include <functional>
#include <vector>

#include "engine/core/game_object.h"

namespace game {

class ControlFreeze {
  public:
    struct Control {
        std::function<bool()> on;  // empty: the entry has nothing to switch
        std::function<void(bool)> set;
    };

    // True when this call recorded and switched the controls off.
    bool freeze(const std::vector<Control>& controls);
    // True when this call put the recorded states back.
    bool release(const std::vector<Control>& controls);

    int depth() const { return depth_; }
    bool frozen() const { return depth_ > 0; }
    // One entry per control of the last first freeze: whether it was on.
    const std::vector<bool>& recorded() const { return was_on_; }

  private:
    int depth_ = 0;
    std::vector<bool> was_on_;
};

// A control touched through its 3D box collider or, when it has none, its 2D box collider.
ControlFreeze::Control collider_control(engine::GameObject* o);
// A UI button's component switch, or a toolkit button's when it has no UI button.
ControlFreeze::Control button_control(engine::GameObject* o);

}  // namespace game
