#pragma once
// The meat grinder's buzz: a short repeating vibration while its button is held.

#include <vector>

#include "engine/core/engine.h"

namespace game {

class LoopVibration : public engine::Component {
    SNACK_CLASS(LoopVibration)
  public:
    // Off 20 ms, on 20 ms, off 20 ms, on 20 ms; repeats from the first "on".
    static const std::vector<int>& pattern();
    static constexpr int kRepeatFrom = 1;

    static void LoopVibration_F();
    static void StopVib();

    static void describe(engine::ClassBuilder<LoopVibration>& b);

  private:
    // Buttons and animation events reach the static operations through these.
    void start_by_name() { LoopVibration_F(); }
    void stop_by_name() { StopVib(); }
};

}  // namespace game
