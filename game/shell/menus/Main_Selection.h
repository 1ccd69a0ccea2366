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
            .method("Juice_Btn", &Main_Selection::Juice_Btn);
    }
};

}  // namespace game
