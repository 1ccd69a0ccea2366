#pragma once
// The small order card: pressing it opens the enlarged order over the station, so a child
// who has forgotten the order can look again. A tap closes it (the reference's own
// Pop_Scale_Downn), once it has finished opening.

#include "engine/core/engine.h"

namespace game {

class Reference_Pop_Up_Active : public engine::Component {
    SNACK_CLASS(Reference_Pop_Up_Active)
  public:
    engine::Ref<engine::GameObject> Refer_Donut_Pop_Up;  // carries Pop_Scale_Downn
    engine::Ref<engine::GameObject> Ray_Cast;            // shown while it is open
    engine::Ref<engine::GameObject> Box_Collider;        // shown while it is open

    static constexpr double kOpening = 1.0;   // seconds the reference takes to grow
    static constexpr double kClosable = 1.1;  // seconds before a tap closes it

    void on_mouse_down() override;
    void Active_Box_Collider();

    static void describe(engine::ClassBuilder<Reference_Pop_Up_Active>& b);
};

}  // namespace game
