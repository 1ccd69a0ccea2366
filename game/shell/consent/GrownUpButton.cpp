#include "game/shell/consent/GrownUpButton.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/shell/consent/GrownUpGate.h"

namespace game {

void GrownUpButton::Ask_Grown_Up() {
    // The gate may outlive this button's scene object only within the frame; the calls are
    // copied so that the answer runs them even if the button was rewired meanwhile.
    GrownUpGate::ask(
        [alive = engine::Ref<GrownUpButton>(this), calls = Calls, listeners = Listeners] {
            if (!alive) return;
            for (const engine::NamedCall& c : calls)
                c.call();
            for (const auto& f : listeners)
                if (f) f();
        });
}

GrownUpButton& grown_up_button(engine::GameObject& button) {
    if (auto* guard = button.get_component<GrownUpButton>()) return *guard;
    auto& guard = button.add_component<GrownUpButton>();
    auto* b = button.get_component<engine::Button>();
    if (!b) {
        SNACK_WARN("grown-up button: '" << button.name() << "' is not a button");
        return guard;
    }
    guard.Calls = std::move(b->on_click_calls);
    guard.Listeners = std::move(b->on_click);
    b->on_click_calls.clear();
    b->on_click.clear();
    b->bind(button, "Ask_Grown_Up", std::nullopt, "GrownUpButton");
    return guard;
}

}  // namespace game
