#pragma once
// An on/off switch: a click flips it; its check graphic is enabled while it is on.

#include <functional>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle : public Selectable {
    SNACK_CLASS(Toggle)
  public:
    Toggle() = default;
    Toggle(const Toggle& o) : Selectable(o), graphic(o.graphic), is_on_(o.is_on_) {}

    Ref<Graphic> graphic;
    std::vector<std::function<void(bool)>> on_value_changed;

    bool is_on() const { return is_on_; }
    // Listeners run only when the state changes and notify is set.
    void set_is_on(bool on, bool notify = true);
    void awake() override { set_is_on(is_on_, false); }

    static void describe(ClassBuilder<Toggle>& b) {
        describe_selectable(b);
        b.property(
            "is_on", [](const Toggle& t) { return t.is_on(); },
            [](Toggle& t, bool v) { t.set_is_on(v); });
    }

  protected:
    void activate() override {
        if (usable()) set_is_on(!is_on_);
    }

  private:
    bool is_on_ = true;
};

}  // namespace engine
