#pragma once
// The food selection that starts a food round: burger, fries or drink first, the round
// progress bar, and five coins as a welcome.

#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace game {

class Main_Selection : public engine::Component {
    SNACK_CLASS(Main_Selection)
  public:
    engine::Ref<engine::Image> Burger_Fill;
    engine::Ref<engine::Image> Loading_Bar_Front_Image;

    static constexpr int kWelcomeCoins = 5;

    void start() override;

    void Coin_Add();
    void Burger_Btn();
    void Fries_Btn();
    void Juice_Btn();

    static void describe(engine::ClassBuilder<Main_Selection>& b) {
        b.method("Coin_Add", &Main_Selection::Coin_Add)
            .method("Burger_Btn", &Main_Selection::Burger_Btn)
            .method("Fries_Btn", &Main_Selection::Fries_Btn)
            .method("Juice_Btn", &Main_Selection::Juice_Btn)
            // What the two bars show, read only: the rounds made so far as a child sees them.
            .property(
                "bar_fill",
                [](const Main_Selection& m) { return fill_of(m.Loading_Bar_Front_Image); },
                [](Main_Selection&, float) {})
            .property(
                "burger_fill", [](const Main_Selection& m) { return fill_of(m.Burger_Fill); },
                [](Main_Selection&, float) {});
    }

  private:
    static float fill_of(const engine::Ref<engine::Image>& image) {
        // -1 when no bar is wired, so a check tells a missing bar from an empty one.
        return image ? image->fill_amount() : -1.0f;
    }
};

}  // namespace game
