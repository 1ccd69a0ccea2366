#pragma once
// Puts the grown-up check in front of a button: the button's calls (wired by name or added by
// code) move onto this component, and a click now asks the scene's GrownUpGate first; they
// run only after a right answer. With no gate in the scene the click opens nothing.
//
//   kit::button(s, row, {.name = "More_Btn", ..., .target = &menu, .call = "More_Btn"});
//   grown_up_button(more);  // after the button is wired

#include <functional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/named_call.h"

namespace game {

class GrownUpButton : public engine::Component {
    SNACK_CLASS(GrownUpButton)
  public:
    std::vector<engine::NamedCall> Calls;
    std::vector<std::function<void()>> Listeners;

    // What a click does now: asks the gate, then runs Calls and Listeners.
    void Ask_Grown_Up();

    static void describe(engine::ClassBuilder<GrownUpButton>& b) {
        b.method("Ask_Grown_Up", &GrownUpButton::Ask_Grown_Up);
    }
};

// Moves the button's calls behind the check; returns the guard. A second call on the same
// button returns the guard it already has.
GrownUpButton& grown_up_button(engine::GameObject& button);

}  // namespace game
