#pragma once
// Two pictures that take turns, a second each, for ever.

#include "engine/core/engine.h"

namespace game {

class TreeEffect : public engine::Component {
    SNACK_CLASS(TreeEffect)
  public:
    engine::Ref<engine::GameObject> Go1;
    engine::Ref<engine::GameObject> Go2;

    void start() override { DoorOpenActive(); }
    void DoorOpenActive();
    void DoorLeftActive();

    static void describe(engine::ClassBuilder<TreeEffect>& b) {
        b.method("DoorOpenActive", &TreeEffect::DoorOpenActive)
            .method("DoorLeftActive", &TreeEffect::DoorLeftActive);
    }
};

}  // namespace game
