#pragma once
// Closes a pop-up by a tap on it: the achievements button works again, the pop-up shrinks
// away, and a second later its pointer blockers are switched off.

#include "engine/core/engine.h"

namespace game {

class Pop_Scale_Downn : public engine::Component {
    SNACK_CLASS(Pop_Scale_Downn)
  public:
    engine::Ref<engine::GameObject> Ray_Cast;
    engine::Ref<engine::GameObject> Box_Collider;

    void on_mouse_down() override;
    void Ray_Cast_False();

    static void describe(engine::ClassBuilder<Pop_Scale_Downn>& b) {
        b.method("Ray_Cast_False", &Pop_Scale_Downn::Ray_Cast_False);
    }
};

}  // namespace game
