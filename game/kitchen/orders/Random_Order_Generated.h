#pragma once
// Draws the customer's order: one sprite from each ingredient's set, shown on the order
// board and copied to the two other displays.

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class Random_Order_Generated : public engine::Component {
    SNACK_CLASS(Random_Order_Generated)
  public:
    static inline engine::Ref<Random_Order_Generated> _inst;

    // The order board: its sprites are the order.
    engine::Ref<engine::SpriteRenderer> Burger, Vegetable, Cheese, Souce, Capsicum;
    // The sprite sets to choose from.
    std::vector<std::string> Burger_Change, Vegetable_Change, Cheese_Change, Souce_Change,
        Capsicum_Change;
    // Two more displays of the same order.
    engine::Ref<engine::SpriteRenderer> Burger_R, Vegetable_R, Cheese_R, Souce_R, Capsicum_R;
    engine::Ref<engine::SpriteRenderer> burger_p, vagitable_p, chesse_p, souce_p, capsicum_p;

    void on_enable() override;

    static void describe(engine::ClassBuilder<Random_Order_Generated>& b) {
        b.static_value("_inst", [] { return engine::Value{static_cast<bool>(_inst)}; });
    }
};

}  // namespace game
