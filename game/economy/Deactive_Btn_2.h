#pragma once
// Freezes every control tagged "btn" (its 3D box, else its UI button) and thaws them, and
// grows or folds away the full-screen touch blocker.

#include "engine/core/engine.h"

namespace game {

class Deactive_Btn_2 : public engine::Component {
    SNACK_CLASS(Deactive_Btn_2)
  public:
    void _Deactive_Btn();
    void _Active_Btn();
    void Active_Boxcollider_Object();
    void De_Active_BoxCollider_Object();
    void False_Box_Coll();

    static void describe(engine::ClassBuilder<Deactive_Btn_2>& b);
};

}  // namespace game
