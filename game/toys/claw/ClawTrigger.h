#pragma once
// The claw's grab zone: the first gift it touches after a grab starts stops the descent and
// is taken into the claw. A gift touched off to one side is held loosely and may slip on the
// way up: how well the claw was aimed decides, never chance.

#include "engine/core/engine.h"

namespace engine {
class Collider2D;
}

namespace game {

class ClawTrigger : public engine::Component {
    SNACK_CLASS(ClawTrigger)
  public:
    static inline engine::Ref<ClawTrigger> Instance;
    // Armed by a grab, used up by the first contact (or by a shuffle).
    static inline bool StartTrigger = false;

    bool _isTrigger = true;
    engine::Ref<engine::GameObject> _TempObj;
    bool isAssignPos = false;
    float speed = 3;
    // Farther than this from the zone's middle when touched, a gift is held loosely.
    float loose_offset = 0.6f;
    bool loose = false;

    void awake() override;
    void on_destroy() override;
    void update() override;
    void on_trigger_enter_2d(engine::Collider2D& other) override;

    void AddTrigger();
    void AssignPos();

    static void describe(engine::ClassBuilder<ClawTrigger>& b);

  private:
    engine::GameObject* carriage() const;
};

}  // namespace game
