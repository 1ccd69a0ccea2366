#pragma once
// The round's end serves what the child made: each kept dish is brought down from where its
// station lifted it and set on the tray in its stock picture's place, which then hides. A dish
// that was not made (the scene opened on its own) leaves its stock picture standing. The
// dishes become part of this scene, so they go with it.

#include <array>

#include "engine/core/engine.h"

namespace game {

class Meal_On_Tray : public engine::Component {
    SNACK_CLASS(Meal_On_Tray)
  public:
    // The stock pictures of the burger, the fries and the drink on the tray.
    std::array<engine::Ref<engine::GameObject>, 3> Stock{};
    float dish_scale = 0.7f;  // a dish as made is larger than a place on the tray

    void start() override;
    int served() const { return served_; }

    static void describe(engine::ClassBuilder<Meal_On_Tray>& b) {
        b.property(
            "served", [](const Meal_On_Tray& m) { return m.served_; }, [](Meal_On_Tray&, int) {});
    }

  private:
    int served_ = 0;
};

}  // namespace game
