#pragma once
// The shared step of the bars that fill or empty by a fixed amount each frame (not each
// second: a slow device fills them more slowly).

#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace game {

class FillBar : public engine::Component {
  public:
    bool b_start = false;

  protected:
    // step > 0 fills from empty, step < 0 empties from full.
    explicit FillBar(float step) : step_(step) {}
    void on_enable() override {
        if (auto* img = game_object().get_component<engine::Image>())
            img->set_fill_amount(step_ > 0 ? 0.0f : 1.0f);
    }
    void update() override {
        auto* img = game_object().get_component<engine::Image>();
        if (!img) return;
        float f = img->fill_amount();
        if (step_ > 0 ? f < 1 : f > 0) img->set_fill_amount(f + step_);
    }

  private:
    float step_;
};

}  // namespace game
