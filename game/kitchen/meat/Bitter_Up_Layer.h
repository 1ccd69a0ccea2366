#pragma once
// The beater's head over the bowl's rim ("up_Layer"): the beater is drawn behind the rim
// while inside it, in front of everything once it leaves.

#include "engine/core/engine.h"

namespace game {

class Bitter_Up_Layer : public engine::Component {
    SNACK_CLASS(Bitter_Up_Layer)
  public:
    void on_trigger_enter_2d(engine::Collider2D& other) override;
    void on_trigger_exit_2d(engine::Collider2D& other) override;

    static void describe(engine::ClassBuilder<Bitter_Up_Layer>&) {}

  private:
    void set_order(const engine::Collider2D& other, int order);
};

}  // namespace game
