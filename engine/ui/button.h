#pragma once
// A UI button. A click runs the calls wired in the scene (by name), then the listeners added
// by code, and only while the button is interactable, enabled and in an active hierarchy.
// A copy made by instantiate keeps the wired calls but not the code listeners.

#include <functional>
#include <vector>

#include "engine/ui/named_call.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
    SNACK_CLASS(Button)
  public:
    Button() = default;
    Button(const Button& o) : Selectable(o), on_click_calls(o.on_click_calls) {}

    std::vector<std::function<void()>> on_click;
    std::vector<NamedCall> on_click_calls;

    void add_listener(std::function<void()> f) { on_click.push_back(std::move(f)); }
    void bind(GameObject& target, std::string operation, std::optional<int> arg = std::nullopt,
              std::string component = {}) {
        on_click_calls.push_back({&target, std::move(operation), arg, std::move(component)});
    }
    // Runs the click when usable(); a click on a dead button does nothing.
    void click();

    static void describe(ClassBuilder<Button>& b) {
        describe_selectable(b);
        b.method("click", &Button::click);
    }

  protected:
    void activate() override { click(); }
};

}  // namespace engine
