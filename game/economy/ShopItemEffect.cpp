/*
 * Two tweens hand over to each other through their completion callbacks, so the squash goes on for
 * as long as the component lives.
 */
#include "game/economy/ShopItemEffect.h"

#include "engine/tween/fluent.h"

namespace game {

void ShopItemEffect::start() {
    engine::Ref<ShopItemEffect> self = this;
    engine::tween::scale(transform(), engine::Vec3{0.9f, 1, 1}, 0.3f)
        .delay(engine::random().range(0.2f, 1.0f))
        .ease(engine::Ease::OutElastic)
        .on_complete([self] {
            // The callback may fire after the component is gone, so the captured reference is
            // tested first.
            if (self) self->scaleeffect();
        });
}

void ShopItemEffect::scaleeffect() {
    engine::Ref<ShopItemEffect> self = this;
    // Two Yoyo loops make one trip out and back.
    engine::tween::scale(transform(), engine::Vec3{1, 0.9f, 1}, 1)
        .delay(engine::random().range(0.2f, 1.0f))
        .ease(engine::Ease::OutElastic)
        .loops(2, engine::LoopType::Yoyo)
        .on_complete([self] {
            if (self) self->start();
        });
}

}  // namespace game
