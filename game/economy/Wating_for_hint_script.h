#pragma once
// The idle hint of a station: seven seconds after the child last lifted a finger, a hand
// shows where to go (the order card, which opens the order again). It never shows before
// the first lift, and never again in a run once the order has been looked at.

#include <optional>

#include "engine/core/engine.h"

namespace game {

class Wating_for_hint_script : public engine::Component {
    SNACK_CLASS(Wating_for_hint_script)
  public:
    engine::Ref<engine::GameObject> hint_hand;

    static constexpr double kIdle = 7.0;
    // True once the order reference has been opened. Every new hint script starts it false
    // again, so it needs no reset of its own between runs.
    static inline bool popup_value = false;

    void awake() override;
    void update() override;

    bool waiting() const { return waitingCourtine.has_value(); }

    static void describe(engine::ClassBuilder<Wating_for_hint_script>& b);

  private:
    engine::Routine wait_then_hint();
    void forget_wait();
    std::optional<engine::RoutineHandle> waitingCourtine;
};

}  // namespace game
