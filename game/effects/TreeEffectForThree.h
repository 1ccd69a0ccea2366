#pragma once
// Three pictures that take turns, a second each, for ever; a fourth object shows only with
// the third picture.

#include "engine/core/engine.h"

namespace game {

class TreeEffectForThree : public engine::Component {
    SNACK_CLASS(TreeEffectForThree)
  public:
    engine::Ref<engine::GameObject> Go1;
    engine::Ref<engine::GameObject> Go2;
    engine::Ref<engine::GameObject> Go3;
    engine::Ref<engine::GameObject> Go4;

    void start() override { DoorOpenActive(); }
    void DoorOpenActive();
    void DoorLeftActive();
    void DoorLeftActive2();

    static void describe(engine::ClassBuilder<TreeEffectForThree>& b) {
        b.method("DoorOpenActive", &TreeEffectForThree::DoorOpenActive)
            .method("DoorLeftActive", &TreeEffectForThree::DoorLeftActive)
            .method("DoorLeftActive2", &TreeEffectForThree::DoorLeftActive2);
    }

  private:
    void show_only(int picture);  // 1..3
};

}  // namespace game
