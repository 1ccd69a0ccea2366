#pragma once
// A shop item's springy idle squash: wide, then tall, each after a short random pause.

#include "engine/core/engine.h"

namespace game {

class ShopItemEffect : public engine::Component {
    SNACK_CLASS(ShopItemEffect)
  public:
    void start() override;
    void scaleeffect();

    static void describe(engine::ClassBuilder<ShopItemEffect>& b) {
        b.method("scaleeffect", &ShopItemEffect::scaleeffect);
    }
};

}  // namespace game
